#pragma once
// What the generator window tests do as the user: click an owner-drawn
// button, press and drag the mouse on a control, press a shortcut in a
// window, and read a menu bar item by item.

#include <QAction>
#include <QFontMetrics>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "controls/QvzBut.h"
#include "library/AddToWin.h"
#include "library/WriteProgram.h"
#include "menus/MenuBar.h"
#include "support/SimEventLoop.h"
#include "support/WindowRig.h"
#include "support/UserHands.h"

namespace vx::generatortest {

using hands::release;

// True when the button's caption fits inside it with a little room.
inline bool captionFits(const QvzBut& button)
{
    return QFontMetrics(button.captionFont()).horizontalAdvance(button.Caption) <= button.width() - 4;
}

// The Write Program dialog once the synthesizer's edit buffer has arrived;
// null when it does not open.
inline writesnd* awaitWriteDialog()
{
    sim::processUntil([] { return sim::WindowRig::openWindow<writesnd>() != nullptr; });
    return sim::WindowRig::openWindow<writesnd>();
}

// Clicks a window's ADD TO LIB: the Add To Librarian dialog offers
// `program` (what the synthesizer plays), and OK files it in the library.
inline void addToLibraryByButton(sim::WindowRig& rig, QvzBut& button, const VX_Program& program)
{
    hands::clickMiddle(button);
    rig.settle();
    AddToWin* dialog = sim::WindowRig::openWindow<AddToWin>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->EText->text().toStdString(), program.trimName());
    dialog->PushButton2->click();
    rig.settle();
    Library_Class& library = rig.state().lists.PLIB;
    ASSERT_EQ(library.getCatSize(program.category()), 1);
    EXPECT_EQ(library.get_Name(program.category(), 0), program.Name());
}

// Every item of a bar in menu order: "menu/name=text [shortcut]".
inline std::vector<std::string> barItems(const MenuBar& bar)
{
    std::vector<std::string> out;
    for (const QAction* top : bar.actions()) {
        out.push_back(top->objectName().toStdString() + "=" + top->text().toStdString());
        for (const QAction* action : top->menu()->actions()) {
            std::string line = top->objectName().toStdString() + "/" + action->objectName().toStdString() + "="
                               + action->text().toStdString();
            if (!action->shortcut().isEmpty())
                line += " [" + action->shortcut().toString(QKeySequence::PortableText).toStdString() + "]";
            out.push_back(line);
        }
    }
    return out;
}

} // namespace vx::generatortest
