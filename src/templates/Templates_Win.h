#pragma once
// The templates window of one kind (timbre, arpeggiator, effect or vocoder
// templates): the kind's collection in a TemplateGridCont, the buttons that
// fill, edit and save it, and the sending of the selected template to the
// edit program and the synthesizer.
//
// Layout (logical pixels; 439 x 314, resizable from 414 x 100): LOAD FROM...
// (6, 2), SAVE (85, 2), EDIT (164, 2), ADD (243, 2), each 78 x 18; the grid at
// (6, 32), 321 wide, fitted to whole rows of the window's height; the Auto
// Send box at (333, 4) with its label painted beside it; SEND (351, y) level
// with the grid's bottom; the tempo knob of the arp window at (351, 32) on
// a framed square of the model background; the A/B target of the timbre
// window at (350, 49) under "Apply to:".
//
// Applying (Send_it): a timbre template writes the timbre picked in its row
// (a click on its B picture picks B) into the target timbre of the edit
// program and sends the whole program as one edit-buffer dump; an arp, FX
// or vocoder template sends its parameters through the editor's parameter
// controls, one change each, switching the arpeggiator or vocoder on. With
// Auto Send on (every window starts so) each selection applies at once.
//
// Closing only hides the window; it is made once per kind and run.

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "base/WindowSlot.h"
#include "program/ProgramServices.h"
#include "state/ProgramParts.h"

class QCheckBox;

namespace vx {

class ControlArt;
class File_Manager;
class ParamControlPainter;
class PopupMenus;
class ProgramDisplay;
class QvzBut;
class Single_Class;
class SysexSender;
class TemplateGridCont;
class Templates_Module;
class VX_Module;
struct BankState;
struct EditorState;
struct EngineState;
struct SessionState;
struct SynthState;

// The bank mirror is what LOAD FROM a bank reads.
struct TemplatesServices : ProgramPartPointers, ProgramOutput {
    Templates_Module* templates = nullptr;
    SessionState* session = nullptr;   // quitting: the close is then allowed
    VX_Module* model = nullptr;        // the editor's parameter controls
    ControlArt* art = nullptr;
    PopupMenus* popups = nullptr;      // the LOAD FROM and EDIT menus
    File_Manager* files = nullptr;     // template file dialogs; null: none
    std::function<void(const QString&)> playKey;
};

// The A/B target picture of the timbre window; a press flips it.
class TimbreTargetCanvas : public QWidget {
public:
    TimbreTargetCanvas(ControlArt& art, QWidget* parent);
    std::int64_t toTIMBR = 0;   // 0 timbre A, 1 timbre B
    std::function<void()> flipped;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    ControlArt& m_art;
};

class Templates_Win : public QWidget {
public:
    static constexpr int kWidth = 439;
    static constexpr int kHeight = 314;

    // The grid takes the style the templates' TempStyle holds now.
    explicit Templates_Win(TemplatesServices services, QWidget* parent = nullptr);
    ~Templates_Win() override;

    // Sets the window up for its kind (once, right after it is made).
    void ShowMe(std::int64_t kind);
    void RefreshList();
    // Applies the template of the selected row.
    void Send_it();

    // The LOAD FROM menu's items and the EDIT menu's, by position.
    enum LoadItem : std::int64_t { kFromFile = 0, kFromBank1 = 2, kFromBank2 = 3, kFromBank3 = 4 };
    enum EditItem : std::int64_t { kCopy = 0, kPaste = 1, kDelete = 3, kClearAll = 5 };
    void ButLoad_PopMenu(std::int64_t index);
    void ButEdit_PopMenu(std::int64_t index);
    void ButAdd_Changed();
    void ButSave_Changed();

    std::int64_t TypeX = 0;
    bool AutoSend = false;

    QvzBut* ButAdd = nullptr;
    QvzBut* ButLoad = nullptr;
    QvzBut* ButSave = nullptr;
    QvzBut* ButEdit = nullptr;
    TemplateGridCont* TGrid = nullptr;
    QvzBut* ButSend = nullptr;
    QCheckBox* CheckAuto = nullptr;
    Single_Class* BPMX = nullptr;
    TimbreTargetCanvas* SendToTB = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void ResizeMe();
    void paintTimbrePictures(QPainter& g, std::int64_t column) const;
    void addBank(std::int64_t first);
    void sendTimbre(std::int64_t row);
    void sendParameters(std::int64_t row);

    TemplatesServices m_services;
    std::unique_ptr<ParamControlPainter> m_painter;
};

// The four templates windows, each made on first use and kept while hidden,
// floating above `parent` (the editor window), which must outlive them.
class TemplatesWindows {
public:
    explicit TemplatesWindows(TemplatesServices services, QWidget* parent = nullptr);
    TemplatesWindows(const TemplatesWindows&) = delete;
    TemplatesWindows& operator=(const TemplatesWindows&) = delete;

    // The window of the kind, made (and set up) if needed, shown in front.
    Templates_Win& show(std::int64_t kind);
    // The window of the kind while it exists, else null.
    Templates_Win* window(std::int64_t kind) const;
    WindowSlot<Templates_Win>& slot(std::int64_t kind);

private:
    TemplatesServices m_services;
    std::array<std::unique_ptr<WindowSlot<Templates_Win>>, 4> m_slots;
};

} // namespace vx
