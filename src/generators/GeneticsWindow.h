#pragma once
// The Program Genetics window ("Program Genetics"): parent 1 ("Mommy") and
// parent 2 ("Daddy") chosen in two program lists, four ways of breeding 100
// children from them (MIX, MORPH, MUTATE, RANDOM), the children ("The Kids")
// and the children the user keeps ("Top Offspring", filled by "<"), and the
// exclusion grid of the parameters every child keeps from parent 1.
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

#include <cstdint>
#include <functional>

#include "app/WindowSlot.h"
#include "generators/GenFilters.h"
#include "generators/GeneratorRanges.h"
#include "lists/List_Program_Class.h"
#include "program/VX_Program.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace vx {

struct EditorState;
struct EngineState;
struct SessionState;
struct WindowFlags;
class GenFiltersView;
class MessageBoxes;
class ProgramDisplay;
class SysexSender;

struct GeneticsServices {
    ProgramCopyListServices lists;     // what the four program lists read
    EditorState* editor = nullptr;     // the edit program, the echo guard, LIVEEDIT
    SynthState* synth = nullptr;       // the model and the channel
    EngineState* engine = nullptr;     // where the last dump sent is kept
    SessionState* session = nullptr;   // quitting: the close is then allowed
    WindowFlags* flags = nullptr;      // Win_GENE: the top offspring may be taken
    SysexSender* sender = nullptr;
    ProgramDisplay* display = nullptr;
    MessageBoxes* messages = nullptr;  // "Please select Parent 1 and 2!"
    std::function<void(const QString&)> playKey;
};

class SndGen_Win : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 600;

    explicit SndGen_Win(GeneticsServices services, QWidget* parent = nullptr);
    ~SndGen_Win() override;

    std::int64_t Last_Action = -1;
    VX_Program MOM_PRG;
    VX_Program DAD_PRG;
    GenFilters filters;
    GeneratorRanges ranges;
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

    // Breeds 100 children (mode 0-3); below 0 nothing happens.
    void Generate(std::int64_t mode);
    // "<": appends the selected children to the top offspring.
    void BevelButton3_Action();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void chooseParent(VX_Program& parent, QLabel& label, const VX_Program& program);
    void audition(const VX_Program& program);
    void GFT_Changed();
    void layOut();

    GeneticsServices m_services;
    bool m_quiet = false;
};

// The Program Genetics window's family: the one window, made on first use,
// kept while hidden.
class GeneticsWindows {
public:
    explicit GeneticsWindows(GeneticsServices services);
    SndGen_Win& show() { return m_slot.show(); }
    SndGen_Win* window() const { return m_slot.window(); }
    WindowSlot<SndGen_Win>& slot() { return m_slot; }

private:
    GeneticsServices m_services;
    WindowSlot<SndGen_Win> m_slot;
};

} // namespace vx
