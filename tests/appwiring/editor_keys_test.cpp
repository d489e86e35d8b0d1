// Keys typed on the editor's bank list, through the program's own wiring
// over the simulated synthesizer: typing never searches the names or picks a
// program (the keys go on to the window, where notes are played), while the
// keys that move a list's selection move it, each new row picked as a click
// picks it.

#include "support/WindowRig.h"

#include "bankmanager/BankLista_cont.h"
#include "editor/EditX.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

#include <functional>
#include <string>
#include <vector>

namespace vx {
namespace {

using wiringtest::openAndFindSynth;
using wiringtest::Outside;

// The key presses that reach the editor window itself.
class WindowKeys final : public QObject {
public:
    std::vector<QString> texts;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            texts.push_back(static_cast<QKeyEvent*>(event)->text());
        return false;
    }
};

class KeysOnTheBankList : public ::testing::Test {
protected:
    static constexpr int kStartRow = 150;

    void SetUp() override
    {
        ASSERT_TRUE(openAndFindSynth(*app));
        // The Vortalux's factory names nearly all begin with "V", a note key.
        app->editor()->chooseModel(false);
        ASSERT_FALSE(app->state().synth.VX_ARC);
        ASSERT_EQ(list().rowCount(), 300);
        app->editor()->show();
        pick(kStartRow);
        ASSERT_TRUE(sim::processUntil([&] { return outside.synth.currentProgram == kStartRow; }));
        outside.synth.counters.programChanges = 0;
        app->editor()->installEventFilter(&windowKeys);
    }

    BankLista_cont& pane() { return app->editor()->bankPane(); }
    ListBox_Prog_Class& list() { return *pane().PgGrid; }
    std::int64_t current() const { return app->state().editor.CUR_PRG; }
    std::vector<std::int64_t> selected() { return list().get_Selected(); }

    // A click on a row, as the user picks a program.
    void pick(int row)
    {
        list().selectionModel()->setCurrentIndex(list().model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
        sim::drainEvents();
    }

    // A key press delivered as the focused widget gets it: what the target
    // leaves goes on up to its window.
    static void press(QWidget& target, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = {})
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&target, &event);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(&target, &release);
        sim::drainEvents();
    }

    // The list focused, or the pane around it (as an activation leaves it).
    QWidget& target(bool onTheList) { return onTheList ? static_cast<QWidget&>(list()) : pane(); }

    Outside outside;
    std::unique_ptr<VortaluxApp> app = outside.makeApp();
    WindowKeys windowKeys;
};

struct TypedKey {
    Qt::Key key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
};

const TypedKey kTypedKeys[] = {
    {Qt::Key_V, "v", {}},
    {Qt::Key_V, "V", Qt::ShiftModifier},
    {Qt::Key_A, "a", {}},
    {Qt::Key_7, "7", {}},
    {Qt::Key_Comma, ",", {}},
    {Qt::Key_Slash, "/", {}},
    {Qt::Key_BracketLeft, "[", {}},
    {Qt::Key_Space, " ", {}},
};

TEST_F(KeysOnTheBankList, TypedKeysPickNothingAndReachTheWindow)
{
    for (const bool onTheList : {true, false}) {
        for (const TypedKey& k : kTypedKeys) {
            const std::string where = std::string(onTheList ? "list" : "pane") + " key \"" + k.text + "\"";
            windowKeys.texts.clear();
            press(target(onTheList), k.key, QString::fromLatin1(k.text), k.modifiers);
            EXPECT_EQ(windowKeys.texts, std::vector<QString>{QString::fromLatin1(k.text)}) << where;
            EXPECT_EQ(current(), kStartRow) << where;
            EXPECT_EQ(selected(), std::vector<std::int64_t>{kStartRow}) << where;
        }
    }
    ASSERT_TRUE(wiringtest::settle(outside, *app));
    EXPECT_EQ(outside.synth.counters.programChanges, 0);
    EXPECT_EQ(outside.synth.currentProgram, kStartRow);
}

struct MovingKey {
    Qt::Key key;
    const char* name;
    std::function<bool(std::int64_t row)> expected;   // the row the selection moves to
};

const MovingKey kMovingKeys[] = {
    {Qt::Key_Down, "Down", [](std::int64_t row) { return row == 151; }},
    {Qt::Key_Up, "Up", [](std::int64_t row) { return row == 149; }},
    {Qt::Key_PageDown, "Page Down", [](std::int64_t row) { return row > 151 && row < 299; }},
    {Qt::Key_PageUp, "Page Up", [](std::int64_t row) { return row < 149 && row > 0; }},
    {Qt::Key_Home, "Home", [](std::int64_t row) { return row == 0; }},
    {Qt::Key_End, "End", [](std::int64_t row) { return row == 299; }},
};

TEST_F(KeysOnTheBankList, MovingKeysMoveTheSelectionAndPickTheProgram)
{
    for (const bool onTheList : {true, false}) {
        for (const MovingKey& k : kMovingKeys) {
            const std::string where = std::string(onTheList ? "list " : "pane ") + k.name;
            pick(kStartRow);
            ASSERT_TRUE(sim::processUntil([&] { return outside.synth.currentProgram == kStartRow; })) << where;
            const int changes = outside.synth.counters.programChanges;
            windowKeys.texts.clear();
            press(target(onTheList), k.key, QString());
            ASSERT_EQ(selected().size(), 1u) << where;
            const std::int64_t row = selected().front();
            EXPECT_TRUE(k.expected(row)) << where << " moved to " << row;
            EXPECT_EQ(current(), row) << where;
            EXPECT_TRUE(sim::processUntil([&] { return outside.synth.currentProgram == row; })) << where;
            EXPECT_EQ(outside.synth.counters.programChanges, changes + 1) << where;
            EXPECT_TRUE(windowKeys.texts.empty()) << where << ": the list took the key";
        }
    }
}

} // namespace
} // namespace vx
