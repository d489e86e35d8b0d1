// Pictures of the program's windows as the user sees them, rendered on the
// offscreen platform into "window-pictures" in the build folder, so that
// their looks can be checked by eye. Each render is also checked for what
// can be told without eyes: it has the window's size and nothing is clipped.

#include "support/WindowRig.h"
#include "app/QtDialogs.h"
#include "editor/EditX.h"
#include "midi/Engine.h"
#include "midi/SysexMessages.h"
#include "midisetup/MIDIIndicator.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

namespace vx {
namespace {

using wiringtest::openAndFindSynth;
using wiringtest::Outside;

// <build>/window-pictures (the tests run from <build>/bin).
QString pictureFolder()
{
    QDir dir(QCoreApplication::applicationDirPath());
    dir.cdUp();
    dir.mkpath(QStringLiteral("window-pictures"));
    return dir.filePath(QStringLiteral("window-pictures"));
}

void render(QWidget& window, const QString& name)
{
    window.show();
    sim::drainEvents();
    const QPixmap picture = window.grab();
    ASSERT_FALSE(picture.isNull()) << name.toStdString();
    EXPECT_EQ(picture.size(), window.size()) << name.toStdString();
    EXPECT_TRUE(picture.save(pictureFolder() + QStringLiteral("/") + name + QStringLiteral(".png")))
        << name.toStdString();
}

// Every visible label and button of the window shows its whole text inside
// its own box, the box lies inside the window, and no two buttons overlap.
void expectNothingClipped(const QWidget& window)
{
    const QRect inside(QPoint(0, 0), window.size());
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->wordWrap())
            continue;
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width())
            << "label \"" << label->text().toStdString() << "\"";
        EXPECT_LE(metrics.height(), label->contentsRect().height())
            << "label \"" << label->text().toStdString() << "\"";
        EXPECT_TRUE(inside.contains(label->geometry())) << label->text().toStdString();
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(&window))
            continue;
        const QFontMetrics metrics(button->font());
        EXPECT_LE(metrics.horizontalAdvance(button->text()) + 8, button->width())
            << "button \"" << button->text().toStdString() << "\"";
        EXPECT_LE(metrics.height(), button->height()) << "button \"" << button->text().toStdString() << "\"";
        EXPECT_TRUE(inside.contains(button->geometry())) << button->text().toStdString();
    }
    // No visible button lies over another.
    const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    for (qsizetype a = 0; a < buttons.size(); ++a) {
        for (qsizetype b = a + 1; b < buttons.size(); ++b) {
            if (!buttons[a]->isVisibleTo(&window) || !buttons[b]->isVisibleTo(&window))
                continue;
            EXPECT_FALSE(buttons[a]->geometry().intersects(buttons[b]->geometry()))
                << buttons[a]->text().toStdString() << " / " << buttons[b]->text().toStdString();
        }
    }
}

class WindowPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = outside.makeApp();
        ASSERT_TRUE(openAndFindSynth(*app));
        outside.synth.options.noReply = true; // runs stay where the picture shows them
    }
    void TearDown() override
    {
        app.reset();
        sim::drainEvents();
    }
    Outside outside;
    std::unique_ptr<VortaluxApp> app;
};

TEST_F(WindowPictures, TransmitWindow)
{
    app->transfers().queue->Transmit_Bank(0);
    M_TRN* window = app->transfers().transmitWindows->window();
    ASSERT_NE(window, nullptr);
    render(*window, QStringLiteral("transmit-ready"));
    expectNothingClipped(*window);

    window->StartCom_Click();
    for (int i = 0; i < 37; ++i)
        app->transfers().transmitWindows->advance(transmitStatusText(i, "VX F 037"));
    render(*window, QStringLiteral("transmit-running"));
    expectNothingClipped(*window);
    window->close();
}

// On a dark desktop theme the status line keeps the theme's light text.
TEST_F(WindowPictures, TransmitWindowOnADarkTheme)
{
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    QApplication::setPalette(dark);
    app->transfers().queue->Transmit_Bank(2);
    M_TRN* window = app->transfers().transmitWindows->window();
    ASSERT_NE(window, nullptr);
    window->StartCom_Click();
    render(*window, QStringLiteral("transmit-dark"));
    const QColor text = window->Stat->palette().color(window->Stat->foregroundRole());
    const QColor back = window->palette().color(QPalette::Window);
    EXPECT_GT(std::abs(text.lightness() - back.lightness()), 100);
    window->close();
    QApplication::setPalette(light);
}

TEST_F(WindowPictures, BankReceiveWindow)
{
    app->transfers().receiveWindows->ShowMe(M_REC::kReceiveAll);
    M_REC* window = app->transfers().receiveWindows->window();
    ASSERT_NE(window, nullptr);
    render(*window, QStringLiteral("receive-ready"));
    expectNothingClipped(*window);

    window->StartCom_Action();
    BankReceiveView& view = app->transfers().receiveWindows->view();
    view.setProgress(120);
    view.setStatus("Receiving Program 121");
    render(*window, QStringLiteral("receive-running"));
    expectNothingClipped(*window);
    window->close();
}

TEST_F(WindowPictures, BankLoaderWithAUserBank)
{
    const auto file = wiringtest::resourcesFolder() / "Retro_SIGILS.vxubn";
    outside.dialogs.answerWith(QString::fromStdString(file.string()));
    ASSERT_TRUE(app->fileManager()->Load_User_Bank_As());
    PstLoader loader(app->state(), app->fileManager()->OBJ_P, app->bankLoaderServices());
    loader.prepare(kBankLoaderUserBank, 0, 99);
    loader.PopUp(4);
    render(loader, QStringLiteral("bank-loader-user-bank"));
    expectNothingClipped(loader);
    EXPECT_EQ(loader.LDbank->topLevelItemCount(), 100);
}

TEST_F(WindowPictures, BankLoaderWithAllData)
{
    const auto file = wiringtest::resourcesFolder() / "thevorta.dat";
    outside.dialogs.answerWith(QString::fromStdString(file.string()));
    ASSERT_TRUE(app->fileManager()->Load_All_Data_As());
    PstLoader loader(app->state(), app->fileManager()->OBJ_P, app->bankLoaderServices());
    loader.prepare(kBankLoaderAllData, 0, 299);
    for (int row : {2, 3, 4})
        loader.LDbank->topLevelItem(row)->setSelected(true);
    render(loader, QStringLiteral("bank-loader-all-data"));
    expectNothingClipped(loader);
    EXPECT_EQ(loader.LDbank->topLevelItemCount(), 300);

    // At its smallest the list shortens and Close moves up with the bottom edge.
    loader.resize(loader.minimumSize());
    render(loader, QStringLiteral("bank-loader-smallest"));
    expectNothingClipped(loader);
}

// The editor's MIDI activity lamps light on real traffic: an edit sent lights
// MIDI out, the synthesizer's answer MIDI in. The corner is also saved four
// times enlarged.
TEST_F(WindowPictures, EditorWithItsActivityLamps)
{
    EditX& editor = *app->editor();
    editor.Intro_Panel().HideMe();
    editor.resize(1024, EditX::kHeight);
    ASSERT_NE(editor.M_INDI, nullptr);
    EXPECT_EQ(editor.M_INDI->geometry(), QRect(8, 4, MIDIIndicator::kWidth, MIDIIndicator::kHeight));
    sim::processFor(MIDIIndicator::kLampMs + 100); // the start-up traffic has passed
    EXPECT_FALSE(editor.M_INDI->M_OUT());
    EXPECT_FALSE(editor.M_INDI->M_IN());
    outside.synth.options.noReply = false;
    app->context().engine().senders().Execute_Param_Send(47, 3);
    app->context().engine().midi().Send_REQUEST(sysex::kReqCurrent, 0);
    sim::processFor(60);
    EXPECT_TRUE(editor.M_INDI->M_OUT());
    EXPECT_TRUE(editor.M_INDI->M_IN());
    EXPECT_FALSE(editor.M_INDI->M_KBD());
    render(editor, QStringLiteral("editor-lamps"));
    const QImage corner = editor.content()->grab(QRect(0, 0, 240, 40)).toImage();
    EXPECT_TRUE(corner.scaled(corner.size() * 4).save(pictureFolder() + QStringLiteral("/editor-lamps-corner.png")));
    // The lit MIDI-out lamp shows its colour at its centre.
    const QPoint out = editor.M_INDI->C_OUT->geometry().center() + editor.M_INDI->pos();
    EXPECT_EQ(corner.pixelColor(out).rgb() & 0xFFFFFF, MIDIIndicator::kLitOut);
}

} // namespace
} // namespace vx
