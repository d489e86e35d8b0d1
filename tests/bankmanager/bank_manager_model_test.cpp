// The bank manager and the model the user selects in the editor: at the
// switch the open window shows the new model at once (its background, the
// category labels over the buttons, the category boxes and the library
// category's name), and library programs filed while the other model was
// selected are held to the new one when they are auditioned or written to
// the bank, the library keeping them as they were.

#include <QItemSelectionModel>
#include <QLabel>
#include <QPaintEvent>

#include <map>

#include "BankManagerRig.h"
#include "bankmanager/BankLista_cont.h"
#include "controls/LedChecks.h"
#include "controls/PictureButtons.h"
#include "library/CatLabel.h"
#include "library/Library_Class.h"
#include "lists/ListBox_ProgLib_Class.h"
#include "lists/ListBox_Prog_Class.h"
#include "menus/MenuItems.h"
#include "support/ModelChecks.h"

namespace vx {
namespace {

using bankmanagertest::BankManagerRig;

// The region of every paint each watched widget received.
class PaintWatch : public QObject {
public:
    void watch(QWidget& widget) { widget.installEventFilter(this); }
    QRegion painted(const QWidget& widget) const
    {
        const auto found = m_painted.find(&widget);
        return found == m_painted.end() ? QRegion() : found->second;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted[watched] += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    std::map<const QObject*, QRegion> m_painted;
};

// A library category whose name differs between the two models.
std::int64_t categoryNamedApart()
{
    for (std::int64_t c = 0; c < 9; ++c)
        if (Cat_Label(c, true) != Cat_Label(c, false))
            return c;
    return -1;
}

TEST(BankManagerModel, AtTheSwitchTheOpenWindowShowsTheNewModelAtOnce)
{
    BankManagerRig r;
    ASSERT_TRUE(r.state().synth.VX_ARC);
    const std::int64_t c = categoryNamedApart();
    ASSERT_GE(c, 0);
    r.state().lists.PLIB.Current_Cat = c;
    P_BANK& w = r.open();
    w.DISPLAY_CATS();
    r.rig.settle();
    ASSERT_EQ(w.CurCLab()->text().toStdString(), Cat_Label(c, true));
    ASSERT_TRUE(sim::saveWindowPictures(w, QStringLiteral("bank-manager-arc-before-switch")));

    PaintWatch paints;
    paints.watch(w);
    for (int i = 0; i < P_BANK::kCategoryBoxes; ++i)
        paints.watch(*w.CatBox(i));
    ASSERT_TRUE(r.rig.choose(MenuEditNames::kModelVortalux));
    r.rig.settle();

    // Nothing else happened: no click, no activation, no resize.
    EXPECT_EQ(w.CurCLab()->text().toStdString(), Cat_Label(c, false));
    // The labels over the category buttons are painted on the window.
    for (int k = 0; k < P_BANK::kCategoryButtons; ++k) {
        const QRect button(w.CatBut(k)->mapTo(&w, QPoint(0, 0)), w.CatBut(k)->size());
        const QRect label(button.left() - 50, button.top() - 16, button.width() + 100, 12);
        EXPECT_TRUE(paints.painted(w).contains(label)) << "the label over category button " << k;
    }
    for (int i = 0; i < P_BANK::kCategoryBoxes; ++i)
        EXPECT_TRUE(paints.painted(*w.CatBox(i)).contains(w.CatBox(i)->rect())) << "category box " << i;
    ASSERT_TRUE(sim::saveWindowPictures(w, QStringLiteral("bank-manager-vortalux-after-switch")));
}

TEST(BankManagerModel, ArcLibraryProgramsAreHeldWhenAuditionedOrWrittenToTheBankOnTheVortalux)
{
    BankManagerRig r;
    Library_Class& library = r.state().lists.PLIB;
    // Filed while the ARC is selected: two of its programs with types the Vortalux lacks.
    for (const VX_Program& p : r.state().bank.EVL_PROG)
        if (library.getCatSize(4) < 2 && modelcheck::holdsTypesBeyond(p, false))
            library.AddItem(p.GetData(), 4);
    ASSERT_EQ(library.getCatSize(4), 2);
    const Block first = library.getItem(0, 4);
    const Block second = library.getItem(1, 4);

    ASSERT_TRUE(r.rig.choose(MenuEditNames::kModelVortalux));
    P_BANK& w = r.open();
    library.Current_Cat = 4;
    w.DISPLAY_CATS();
    ASSERT_EQ(w.LibGrid()->rowCount(), 2);
    const std::size_t heardBefore = r.synth().heardMessages.size();

    // Auto Audition.
    hands::clickMiddle(*w.AutoLAA());
    ASSERT_TRUE(w.AutoLAA()->Value);
    const int dumps = r.synth().counters.editDumps;
    w.LibGrid()->setCurrentIndex(w.LibGrid()->model()->index(0, 0));
    r.rig.settle();
    ASSERT_EQ(r.synth().counters.editDumps, dumps + 1);
    EXPECT_FALSE(modelcheck::holdsTypesBeyond(r.synth().editBuffer, false));

    // The arrow to the bank writes both from bank row 021 on.
    w.PrgGrid()->setProgramListindex(20);
    w.LibGrid()->clearSelection();
    for (const int row : {0, 1})
        w.LibGrid()->selectionModel()->select(w.LibGrid()->model()->index(row, 0), QItemSelectionModel::Select);
    r.synth().storedOrder.clear();
    r.messages().yesNoAnswers = {true};
    hands::clickMiddle(*w.but_ARROW_toBank());
    ASSERT_TRUE(sim::processUntil([&] { return r.synth().storedOrder.size() == 2u; }));
    r.rig.settle();
    for (const std::size_t n : {20u, 21u}) {
        EXPECT_FALSE(modelcheck::holdsTypesBeyond(r.state().bank.EVL_PROG[n], false)) << n;
        EXPECT_EQ(r.state().bank.EVL_PROG[n].Data, r.synth().programs[n].Data) << "the lists show what it holds";
    }
    EXPECT_TRUE(modelcheck::heardOnlyWhatTheModelHolds(r.synth(), false, heardBefore));
    // Kept on the computer, the library keeps the ARC's values.
    EXPECT_EQ(library.getItem(0, 4), first);
    EXPECT_EQ(library.getItem(1, 4), second);
}

} // namespace
} // namespace vx
