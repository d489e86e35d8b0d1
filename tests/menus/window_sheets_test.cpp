// Pictures of the windows built here, written into the build folder so they
// can be looked at: the oscillator-type chooser, the preferences window and
// the editor's menus opened one by one.

#include <gtest/gtest.h>

#include <QDir>
#include <QMenu>
#include <QTreeWidget>

#include "state/AppState.h"
#include "controls/PrefWin.h"
#include "menus/MenuBar.h"
#include "menus/OSC_Type_Select.h"
#include "support/SimEventLoop.h"

namespace vx {
namespace {

QString sheetPath(const QString& name)
{
    QDir().mkpath(QStringLiteral("sheets"));
    return QStringLiteral("sheets/") + name;
}

TEST(WindowSheets, ChooserPreferencesAndMenusRender)
{
    sim::ensureApp();
    OSC_Type_Select chooser(false, {});
    chooser.prepare(33);
    chooser.KM_SELECT->setCurrentItem(chooser.KM_SELECT->topLevelItem(5));
    const QImage chooserImage = chooser.grab().toImage();
    EXPECT_EQ(chooserImage.size(), QSize(350, 366));
    EXPECT_TRUE(chooserImage.save(sheetPath(QStringLiteral("osc_type_select.png"))));

    AppState state;
    state.prefs.Pref_Control[0] = 1;
    PrefWin prefs(std::span(state.prefs.Pref_Control), {});
    const QImage prefsImage = prefs.grab().toImage();
    EXPECT_EQ(prefsImage.size(), QSize(492, 311));
    EXPECT_TRUE(prefsImage.save(sheetPath(QStringLiteral("preferences.png"))));

    MenuBar bar(MenuEditItems());
    MenuHandlers all;
    for (const QAction* action : bar.commands())
        all.add(action->objectName().toStdString(), [] { return true; });
    bar.setHandlers({&all});
    bar.resize(900, bar.sizeHint().height());
    EXPECT_TRUE(bar.grab().toImage().save(sheetPath(QStringLiteral("menubar.png"))));
    for (const QAction* top : bar.actions()) {
        QMenu* menu = top->menu();
        menu->adjustSize();
        EXPECT_TRUE(menu->grab().toImage().save(sheetPath(QStringLiteral("menu_") + top->objectName() + ".png")));
    }
}

} // namespace
} // namespace vx
