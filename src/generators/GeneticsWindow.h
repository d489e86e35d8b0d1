#pragma once
// The Program Genetics window ("Program Genetics"): parent 1 ("Mommy") and
// parent 2 ("Daddy") chosen in two program lists, each filled by its twelve
// source buttons (a category, the phantom bank, the programs with the
// arpeggiator on, all programs, the children), four ways of breeding 100
// children from them (MIX, MORPH, MUTATE, RANDOM), the children ("The Kids",
// which takes no dropped programs) and the children the user keeps ("Top
// Offspring", filled by "<" and by drops), and the exclusion grid of the
// parameters every child keeps from parent 1. ADD TO
// LIB and WRITE act on the edit program, so on what was auditioned last; the
// two arrows at the lists' left choose the row height of a pair of lists.
//
// With Auto Audition ticked, a program chosen in any of the four lists is
// sent to the synthesizer's edit buffer as the edit program. A change of the
// exclusion grid breeds again with the last way, and selects again the child
// of the number selected before.
//
// Opening sends nothing: both parent lists show the bank with its first
// program chosen, quietly. The window exists once; closing it hides it with
// everything in it, and only quitting the program closes it.

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "generators/GenFilters.h"
#include "generators/GeneratorWindow.h"
#include "lists/List_Program_Class.h"
#include "program/VX_Program.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace vx {

class GenFiltersView;
class MessageBoxes;
class QvzBut;

struct GeneticsServices : GeneratorServices {
    MessageBoxes* messages = nullptr;  // "Please select Parent 1 and 2!"
};

class SndGen_Win : public GeneratorWindow {
    Q_OBJECT
public:
    explicit SndGen_Win(GeneticsServices services, QWidget* parent = nullptr);
    ~SndGen_Win() override;

    std::int64_t Last_Action = -1;
    VX_Program MOM_PRG;
    VX_Program DAD_PRG;
    GenFilters filters;
    // Where each generation's random draws start; a new seed every run unless replaced.
    std::function<std::uint64_t()> seedSource;

    std::array<QPushButton*, 4> ButGen{};
    QCheckBox* AutoA = nullptr;
    QPushButton* BevelButton3 = nullptr;
    QLabel* MomText = nullptr;
    QLabel* DadText = nullptr;
    List_Program_Class* Prg_M = nullptr;
    List_Program_Class* Prg_D = nullptr;
    List_Program_Class* Prg_TOP = nullptr;
    List_Program_Class* Prg_KIDS = nullptr;
    GenFiltersView* GFT = nullptr;
    QvzBut* BUT_ADD = nullptr;
    QvzBut* BUT_WRITE = nullptr;
    // The sources of the parent lists by index (0-11, see GeneratorWindow).
    std::vector<QvzBut*> BUT_M;
    std::vector<QvzBut*> BUT_D;
    // The view-mode arrows of the parent lists and of the lower two lists.
    QWidget* CatArr = nullptr;
    QWidget* CatArr1 = nullptr;

    // Breeds 100 children (mode 0-3); below 0 nothing happens.
    void Generate(std::int64_t mode);
    // "<": appends the selected children to the top offspring.
    void BevelButton3_Action();
    // The view-mode pop-up of a pair of lists (0 the parents, 1 the lower two).
    void viewModePopUp(int pair);

protected:
    void layOutPane() override;

private:
    void chooseParent(VX_Program& parent, QLabel& label, const VX_Program& program);
    // With Auto Audition ticked: a child bred (or kept) is the generator's
    // send, the user's edit; a parent chosen is only heard.
    void audition(const VX_Program& program, bool bred);
    void GFT_Changed();

    GeneticsServices m_services;
};

using GeneticsWindows = GeneratorWindows<SndGen_Win, GeneticsServices>;

// The genetics window's top offspring while it is open (the bank manager's
// and the phantom banks' copy of them); none when it is not.
std::optional<std::vector<VX_Program>> keptTopOffspring(const GeneticsWindows* genetics);

} // namespace vx
