#pragma once
// The Patch Maker window ("Patch Maker", 719 x 600, fixed): the edit
// program assembled from pieces of the bank mirror's 300 programs.
//
// Each of the 29 rows chooses a program: row 0 the whole program, rows 1-26
// one parameter group, rows 27 and 28 all groups of timbre A or B (through
// rows 1-12 or 13-24). A choice changes only the edit program's record at
// once; 200 ms after the last choice the whole edit program is shown in the
// editor and sent as one edit-buffer dump, and then each locked value (Level
// A, Level B, Arp On/Off, Tempo, as the editor held them before the send) is
// put back: shown, kept in the edit record and sent as one parameter change,
// without the other timbre's twin. So the record, the editor and the
// synthesizer agree, and ADD TO LIBRARY stores what is heard. Closing the
// window before the send puts the record back as it was before the choices.
//
// The four sliders are the window's own controls for those parameters: an
// edit on one is an ordinary edit. They and the program display are renewed
// from the editor each time the window becomes active, sending nothing. The
// bank mirror is only read. Keys typed here play notes.

#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "base/WindowSlot.h"
#include "generators/PatchAssembly.h"
#include "program/VX_Program.h"
#include "program/ProgramServices.h"
#include "state/ProgramParts.h"

class QLabel;

namespace vx {

struct BankState;
struct EditorState;
struct EngineState;
struct SynthState;
class ControlArt;
class GroupPrgClass;
class OLEDClass;
class ParamControlPainter;
class PM_lock_Class;
class PopupMenus;
class ProgramDisplay;
class QvzBut;
class Single_Class;
class SysexSender;
class VX_Module;

// The bank mirror is the one the rows choose from (read only).
struct PatchMakerServices : ProgramPartPointers, ProgramOutput {
    VX_Module* model = nullptr;      // the parameter table: slider descriptors and the editor's values
    ControlArt* art = nullptr;
    PopupMenus* popups = nullptr;    // the rows' program menus; null: none
    // Shows one value in the editor, keeps it in the edit record and sends
    // it as one parameter change, without the other timbre's twin.
    std::function<void(std::int64_t index, std::int64_t value)> sendParamAlone;
    // Asks the synthesizer for its edit buffer and writes it on the reply.
    std::function<void()> requestWrite;
    // The Add To Librarian dialog on the edit program.
    std::function<void()> addToLibrary;
    std::function<void(const QString&)> playKey;
};

class PatchMaker : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 719;
    static constexpr int kHeight = 600;
    static constexpr int kSendDelayMs = 200;

    explicit PatchMaker(PatchMakerServices services, QWidget* parent = nullptr);
    ~PatchMaker() override;

    // The status line's text.
    void Stat(const QString& text);
    QString Stat_Caption;

    // Handlers, by row or button index.
    void GroupPrgA_Changed(int row);
    void GroupPrgA_MouseEnter(int row);
    void GroupPrgA_MouseExit(int row);
    void TimerSend_Action();
    void ButF_Changed(int button);
    void Event_Activate();

    // Controls.
    std::array<GroupPrgClass*, PatchRows::kCount> GroupPrgA{};
    std::array<QLabel*, 27> LayerLab{}; // 1-26; no member 0
    std::array<QLabel*, 3> STL{};
    std::array<QvzBut*, 3> ButF{};
    QTimer TimerSend;
    QLabel* StatH = nullptr;
    QLabel* StatD = nullptr;
    QLabel* StatH1 = nullptr;
    QLabel* StatH11 = nullptr;
    QLabel* StatH111 = nullptr;
    QLabel* StatH112 = nullptr;
    OLEDClass* OLED = nullptr;
    Single_Class* AMPA = nullptr;
    Single_Class* AMPB = nullptr;
    Single_Class* ARPX = nullptr;
    Single_Class* BPMX = nullptr;
    PM_lock_Class* AMPA_L = nullptr;
    PM_lock_Class* AMPB_L = nullptr;
    PM_lock_Class* ARPX_L = nullptr;
    PM_lock_Class* BPMX_L = nullptr;

    // The sliders and locks in lock order (Level A, Level B, Arp On/Off, Tempo).
    std::array<Single_Class*, 4> lockSliders() const { return {AMPA, AMPB, ARPX, BPMX}; }
    std::array<PM_lock_Class*, 4> locks() const { return {AMPA_L, AMPB_L, ARPX_L, BPMX_L}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void makeRows();
    void makeLabels();
    void makeSliders();
    void makeButtons();
    Single_Class* makeSlider(int param, const QRect& place, const QRect& control, std::int64_t kind,
                             std::int64_t text);
    void armSend();
    const VX_Program* bankProgram(std::int64_t program) const;

    PatchMakerServices m_services;
    std::unique_ptr<ParamControlPainter> m_painter;
    // The edit record before the first choice not yet sent: closing before
    // the send puts it back.
    VX_Program m_recordBeforeChoices;
};

// The one patch maker window: made on first use, discarded when closed.
class PatchMakerWindows {
public:
    explicit PatchMakerWindows(PatchMakerServices services);
    PatchMakerWindows(const PatchMakerWindows&) = delete;
    PatchMakerWindows& operator=(const PatchMakerWindows&) = delete;

    PatchMaker& show();
    PatchMaker* window() const { return m_slot.window(); }
    WindowSlot<PatchMaker>& slot() { return m_slot; }

private:
    PatchMakerServices m_services;
    WindowSlot<PatchMaker> m_slot;
};

} // namespace vx
