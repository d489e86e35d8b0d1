// The question box, the rename dialog and the key picker, answered without a
// nested event loop.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "ControlsFixture.h"
#include "state/AppState.h"
#include "app/QtDialogs.h"
#include "controls/KeyPicker.h"
#include "controls/MesQ.h"
#include "controls/RenameDialog.h"
#include "files/WholeFile.h"
#include "midi/TransmitWindow.h"
#include "program/VX_Program.h"
#include "support/FakeDialogs.h"
#include "support/TextInk.h"
#include "support/WindowRig.h"

namespace {

// Plays the user: presses a button of the box (or Escape) instead of waiting.
class AnsweringRunner : public vx::ModalRunner {
public:
    void runModal(QDialog& dialog) override
    {
        auto& box = dynamic_cast<vx::MesQ&>(dialog);
        text = box.Label->text();
        if (press < 0)
            box.reject();
        else
            box.cmdOK[static_cast<std::size_t>(press)]->click();
    }
    int press = 1;
    QString text;
};

TEST(QuestionBox, AnswersTheButtonPressedAndNothingForEscape)
{
    vx::sim::ensureApp();
    AnsweringRunner runner;
    vx::QtMessageBoxes box(nullptr, &runner);
    vx::AppState app;
    for (const auto& [press, answer] : {std::pair{1, 1}, {2, 2}, {0, 0}, {2, 2}, {-1, 0}}) {
        runner.press = press;
        vx::ZZZZZ::MOKBox(app.windows, box, QStringLiteral("Replace the bank?"));
        EXPECT_EQ(app.windows.OKSelect, answer) << "button " << press;
    }
    EXPECT_EQ(runner.text, QStringLiteral("Replace the bank?"));
}

TEST(QuestionBox, ReturnPressesOkAndTheLayoutIsFixed)
{
    vx::sim::ensureApp();
    vx::MesQ box;
    EXPECT_EQ(box.size(), QSize(327, 88));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Vortalux TimbreSmith"));
    EXPECT_EQ(box.Label->text(), QStringLiteral("-"));
    EXPECT_EQ(box.cmdOK[0]->text(), QStringLiteral("&Cancel"));
    EXPECT_EQ(box.cmdOK[2]->geometry(), QRect(130, 59, 75, 20));
    box.show();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &enter);
    EXPECT_EQ(box.answer(), 1);
}

// The program's Yes/No/Cancel box runs its own exec(): here an event that
// comes while it is open takes it back, as the end of the writes does with
// the quit question; a later question is answered by the button pressed.
TEST(QuestionBox, AYesNoCancelQuestionTakenBackWhileOpenAnswersWithdrawn)
{
    vx::sim::ensureApp();
    vx::QtMessageBoxes boxes;
    boxes.withdrawQuestion(); // none open: nothing happens
    bool wasOpen = false;
    QTimer::singleShot(0, [&] {
        const QPointer<QWidget> open = QApplication::activeModalWidget();
        wasOpen = open != nullptr;
        boxes.withdrawQuestion();
        // Still open (not taken back): closed as the user would, answering Cancel.
        QTimer::singleShot(0, [open] {
            if (open)
                open->close();
        });
    });
    EXPECT_EQ(boxes.askYesNoCancel("Exit while writing?"), vx::MessageBoxes::kWithdrawn);
    EXPECT_TRUE(wasOpen);

    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(boxes.askYesNoCancel("Exit?"), vx::MessageBoxes::kYes);
}

// Shows the box it is given, as the user would see it, and answers OK:
// every label of the box is checked for ink cut at its edges at both
// densities, and the box is saved as a picture.
class LookingRunner : public vx::ModalRunner {
public:
    void runModal(QDialog& dialog) override
    {
        dialog.show();
        vx::sim::drainEvents();
        shown = 0;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            ++shown;
            EXPECT_TRUE(vx::sim::labelInkInside(*label)) << label->text().toStdString();
        }
        EXPECT_TRUE(vx::sim::saveWindowPictures(dialog, picture));
        dialog.reject();
    }
    QString picture;
    int shown = 0;
};

// A message whose first line starts with an accented capital shows the
// accent whole, at both densities.
TEST(MessageBox, AnAccentedCapitalOnTheFirstLineShowsWhole)
{
    vx::sim::ensureApp();
    LookingRunner runner;
    vx::QtMessageBoxes box(nullptr, &runner);
    const struct {
        const char* picture;
        const char* text;
    } cases[] = {
        {"message-umlaut", "\u00dcbung.syx could not be read."},
        {"message-acute", "\u00c9t\u00e9 \u00c0 la carte.syx is not a bank file of the Vortalux."},
        {"message-ring", "\u00c5ngstr\u00f6m.syx\nThe file holds no program."},
        {"message-plain", "Check connection."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        runner.picture = QString::fromLatin1(c.picture);
        box.message(c.text);
        EXPECT_EQ(runner.shown, 1);
    }
}

class FakeRenameHost : public vx::RenameHost {
public:
    bool isArc() const override { return false; }
    vx::PopupMenus* popups() override { return menus; }
    void applyRename(const vx::RenameRequest& r) override { applied.push_back(r); }
    std::optional<std::string> libraryName(std::int64_t, std::int64_t) override { return std::string("  Lib Pad   "); }
    std::optional<vx::VX_Program> phantomProgram(std::int64_t) override { return std::nullopt; }
    std::vector<vx::RenameRequest> applied;
    vx::PopupMenus* menus = nullptr;
};

class FakeRenameList : public vx::RenameList {
public:
    vx::VX_Program* programAt(std::int64_t row) override { return row == 0 ? &program : nullptr; }
    void RefreshMe() override { ++refreshed; }
    vx::VX_Program program;
    int refreshed = 0;
};

vx::VX_Program namedProgram(const char* name, std::int64_t category)
{
    vx::VX_Program p;
    p.Data = vx::Block(vx::kRecordSize, 0);
    p.SetName(name);
    p.SetCat(category);
    return p;
}

class RenameDialog : public ::testing::Test {
protected:
    void SetUp() override { vx::sim::ensureApp(); }
    void TearDown() override
    {
        if (vx::renwin* open = windows.window())
            open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    vx::fakes::FakePopupMenus popups;
    FakeRenameHost host;
    vx::RenameWindows windows{host};
};

TEST_F(RenameDialog, EditProgramNameAndCategoryGoToTheHost)
{
    vx::renwin& dialog = windows.open();
    EXPECT_EQ(&windows.open(), &dialog);
    vx::VX_Program edit = namedProgram(" Init Prog  ", 2);
    dialog.Set_Rename(edit, 0, 0, QStringLiteral("ED"));
    EXPECT_EQ(dialog.EText->text(), QStringLiteral("Init Prog"));
    EXPECT_TRUE(dialog.Categ->isVisibleTo(&dialog));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(dialog.Categ1, &press); // a host without pop-up menus: nothing
    EXPECT_EQ(dialog.categX, 2);
    host.menus = &popups;
    popups.chooseCaption = "PIANO";
    QCoreApplication::sendEvent(dialog.Categ1, &press);
    ASSERT_EQ(popups.lastEntries.size(), 9u);
    EXPECT_EQ(popups.lastEntries[8].caption, "USER");
    EXPECT_EQ(dialog.categX, 5);
    popups.chooseCaption.clear(); // dismissed: keeps the choice
    dialog.PopCatMenu();
    EXPECT_EQ(dialog.categX, 5);
    dialog.EText->clear();
    dialog.EText->insert(QStringLiteral("Brass Section 7"));
    EXPECT_EQ(dialog.EText->text(), QStringLiteral("Brass Sectio"));
    dialog.PushButton2->click();
    ASSERT_EQ(host.applied.size(), 1u);
    EXPECT_EQ(host.applied[0].mode, "ED");
    EXPECT_EQ(host.applied[0].name, "Brass Sectio");
    EXPECT_EQ(host.applied[0].category, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows.window(), nullptr);
}

TEST_F(RenameDialog, NameFieldRefusesAnythingButPrintableAscii)
{
    vx::renwin& dialog = windows.open();
    vx::VX_Program bank = namedProgram("Pad", 1);
    dialog.Set_Rename(bank, 0, 42, QStringLiteral("BN"));
    dialog.EText->clear();
    dialog.EText->insert(QStringLiteral("Caf\u00e9"));
    dialog.EText->insert(QStringLiteral("Tab\there"));
    EXPECT_EQ(dialog.EText->text(), QString());
    dialog.EText->insert(QStringLiteral("Cafe ~!"));
    EXPECT_EQ(dialog.EText->text(), QStringLiteral("Cafe ~!"));
    dialog.PushButton2->click();
    ASSERT_EQ(host.applied.size(), 1u);
    EXPECT_EQ(host.applied[0].program, 42);
    EXPECT_EQ(host.applied[0].name, "Cafe ~!");
}

TEST_F(RenameDialog, LibraryModeHidesTheCategoryAndCancelWritesNothing)
{
    vx::renwin& dialog = windows.open();
    dialog.Set_RenameLib(3, 7, QStringLiteral("LL"));
    EXPECT_EQ(dialog.EText->text(), QStringLiteral("Lib Pad"));
    EXPECT_FALSE(dialog.Categ->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.Categ1->isVisibleTo(&dialog));
    dialog.PushButton1->click();
    EXPECT_TRUE(host.applied.empty());
}

TEST_F(RenameDialog, ListRowIsRenamedInPlaceAndRefreshed)
{
    FakeRenameList list;
    list.program = namedProgram("Child 01", 0);
    vx::renwin& dialog = windows.open();
    dialog.Set_List_Program_Rename(list, 0);
    dialog.EText->clear();
    dialog.EText->insert(QStringLiteral("Kept"));
    dialog.PushButton2->click();
    EXPECT_EQ(list.program.Name(), "Kept        ");
    EXPECT_EQ(list.refreshed, 1);
    EXPECT_TRUE(host.applied.empty());
}

class KeyPicker : public vxtest::ControlsTest {
protected:
    void TearDown() override
    {
        pickers.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ControlsTest::TearDown();
    }
    void clickKey(vx::SplitW& picker, QPointF at)
    {
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, at, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(picker.GrandPiano_Cl1, &e);
        }
    }
    int pickerOpen = 0;
    vx::KeyPickerWindows pickers{art, vx, vx::openFlag(pickerOpen)};
};

TEST_F(KeyPicker, FirstClickSetsTheKeyAndASecondOnTheSameKeyCloses)
{
    control(15).setValue(30, false);
    pickers.open(15, QPoint(0, 0));
    ASSERT_NE(pickers.window(), nullptr);
    vx::SplitW& picker = *pickers.window();
    EXPECT_EQ(pickerOpen, 1);
    EXPECT_EQ(picker.width(), 676);
    clickKey(picker, QPointF(0, 40)); // key 0 on a new picker is taken like any key
    EXPECT_EQ(control(15).xValue, 0);
    EXPECT_EQ(pickerOpen, 1);
    clickKey(picker, QPointF(5 * 63 + 3, 40)); // C5
    EXPECT_EQ(control(15).xValue, 60);
    const auto sent = senders.changes.size();
    clickKey(picker, QPointF(5 * 63 + 3, 40));
    EXPECT_EQ(senders.changes.size(), sent);
    EXPECT_EQ(pickerOpen, 0);
}

TEST_F(KeyPicker, ZonesOfTheKeyboard)
{
    vx::GrandPiano_Cl keys(art);
    struct Case {
        int x, y;
        std::int64_t key;
    };
    for (const Case& k : {Case{9, 40, 0}, Case{10, 40, 2}, Case{6, 10, 1}, Case{6, 29, 0}, Case{650, 40, 124},
                          Case{673, 5, 128}, Case{676, 40, 129}, Case{677, 40, -1}, Case{-1, 40, -1}})
        EXPECT_EQ(keys.PianoZone(k.x, k.y), k.key) << k.x << "," << k.y;
}

TEST_F(KeyPicker, PressBeyondTheLastKeySetsNothing)
{
    vx::GrandPiano_Cl keys(art);
    keys.resize(676, 48);
    std::vector<std::int64_t> pressed;
    QObject::connect(&keys, &vx::GrandPiano_Cl::KeyON, [&](std::int64_t k) { pressed.push_back(k); });
    for (const QPointF at : {QPointF(673, 5), QPointF(673, 40)}) {
        QMouseEvent e(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&keys, &e);
    }
    EXPECT_EQ(pressed, std::vector<std::int64_t>{127});
}

TEST_F(KeyPicker, PointerNamesTheKeyUnderIt)
{
    vx::SplitW picker(art, vx);
    for (const QPointF at : {QPointF(2, 40), QPointF(5 * 63 + 3, 40)}) {
        QMouseEvent e(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(picker.GrandPiano_Cl1, &e);
        if (at.x() < 10) {
            EXPECT_EQ(picker.STAT->text(), QStringLiteral("C0"));
        }
    }
    EXPECT_EQ(picker.STAT->text(), QStringLiteral("C5"));
}

} // namespace
