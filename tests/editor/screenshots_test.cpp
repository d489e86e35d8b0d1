// Every page of the editor paints, for both models, for a program whose
// oscillators are all switched off, and at twice the pixel density; the
// pictures go into the build folder's "screenshots" for a look.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "state/GonotGuard.h"
#include "editor/IntroCon.h"
#include "editor/EditACon.h"
#include "editor/EditorSync.h"
#include "editor/EditorRig.h"

namespace vx {
namespace {

using editortest::EditorRig;

QImage render(QWidget& w, qreal ratio)
{
    QImage image(QSize(int(w.width() * ratio), int(w.height() * ratio)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    QPainter g(&image);
    w.render(&g);
    return image;
}

// True when the picture is not one flat colour (something was drawn).
bool hasContent(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

void switchOscillatorsOff(EditorRig& e)
{
    for (std::int64_t t : {28, 33, 38, 108, 113, 118})
        e.app().editor.EVL_EDIT.storeParamValue(t, 0);
    GonotGuard guard(e.app().editor.GONOT);
    e.editor->Display_Sound(e.app().editor.EVL_EDIT);
}

TEST(EditorScreens, EveryPagePaintsForBothModels)
{
    const QString dir = editortest::screenshotFolder();
    for (const bool arc : {false, true}) {
        EditorRig e(arc);
        const QString model = arc ? QStringLiteral("arc") : QStringLiteral("vortalux");
        for (std::int64_t page = 0; page <= 7; ++page) {
            e.editor->EdP().ArrangeMe(page);
            for (const qreal ratio : {1.0, 2.0}) {
                const QImage shot = render(*e.editor->content(), ratio);
                ASSERT_TRUE(hasContent(shot)) << page << " " << ratio;
                shot.save(dir + QStringLiteral("/editor_%1_page%2%3.png")
                                    .arg(model)
                                    .arg(page)
                                    .arg(ratio > 1.0 ? QStringLiteral("_2x") : QString()));
            }
        }
        switchOscillatorsOff(e);
        for (std::int64_t page : {0, 1}) {
            e.editor->EdP().ArrangeMe(page);
            const QImage shot = render(*e.editor->content(), 1.0);
            ASSERT_TRUE(hasContent(shot));
            shot.save(dir + QStringLiteral("/editor_%1_oscillators_off_page%2.png").arg(model).arg(page));
        }
    }
}

TEST(EditorScreens, TheSplashAndTheAboutBoxPaint)
{
    const QString dir = editortest::screenshotFolder();
    EditorRig e;
    e.editor->ShowSplash();
    e.editor->Intro_Panel().Credlab->FireImg();
    render(*e.editor->content(), 1.0).save(dir + QStringLiteral("/editor_splash.png"));
    e.editor->Intro_Panel().HideMe();
    e.editor->ShowAbout();
    const QImage about = render(*e.editor->content(), 1.0);
    EXPECT_TRUE(hasContent(about));
    about.save(dir + QStringLiteral("/editor_about.png"));
}

} // namespace
} // namespace vx
