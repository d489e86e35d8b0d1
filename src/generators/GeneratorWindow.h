#pragma once
// What the Morpher and Program Genetics windows share: the parts of the
// program they reach, the audition of a program as the edit program, the
// keys that play notes, the close that only hides the window until the
// program quits, the menu bar with its File and Edit commands above the
// pane that holds the window's controls, and the holder that keeps the one
// window.
//
// The windows work in the model selected now. The program tells them when
// the user switches the model in the editor (followModel), and they notice
// it too before they breed, morph, play the pad or send anything, and
// whenever they are shown or activated (a paint only draws): the ranges are
// made again for the new model, the source captions and background follow,
// the lists last filled from the bank are filled again from the new model's
// bank, and a program sent is held to what that model accepts on its way.

#include <QWidget>

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "base/FeatureWindows.h"
#include "base/WindowSlot.h"
#include "generators/GeneratorRanges.h"
#include "menus/MenuBar.h"
#include "lists/List_Program_Class.h"
#include "program/VX_Program.h"
#include "program/ProgramServices.h"
#include "state/ProgramParts.h"

namespace vx {

struct EditorState;
struct EngineState;
struct SessionState;
struct SynthState;
class ControlArt;
class Dump_req_Module;
class GeneratorPane;
class Pictures;
class ProgramDisplay;
class SysexSender;
class VX_Module;

// The program lists read the bank mirror through `lists`.
struct GeneratorServices : ProgramPartPointers, ProgramOutput {
    ProgramCopyListServices lists;     // what the program lists read
    SessionState* session = nullptr;   // quitting: the close is then allowed
    std::function<void(const QString&)> playKey;
    VX_Module* params = nullptr;          // the parameter controls the XY pad moves
    FeatureWindows* windows = nullptr;    // bank manager, phantom banks, Add To Librarian
    Dump_req_Module* requests = nullptr;  // Write: the edit buffer asked for first
    ControlArt* art = nullptr;            // the owner-drawn buttons' faces; none: no such buttons
    Pictures* pictures = nullptr;         // the pad's background and the view-mode arrow
};

class QvzBut;

class GeneratorWindow : public QWidget {
public:
    // The content below the menu bar; the window is taller by the bar.
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 600;

    // Where the source buttons fill a program list from: 0-7 the bank
    // programs of that category, then these.
    static constexpr std::int64_t kSourcePhantom = 8;
    static constexpr std::int64_t kSourceArpOn = 9;
    static constexpr std::int64_t kSourceAll = 10;
    static constexpr std::int64_t kSourceKids = 11;

    GeneratorWindow(const GeneratorServices& services, const QString& title, std::span<const MenuItemDef> menu,
                    QWidget* parent);

    MenuBar* menuBar() const { return m_bar; }

    // The ranges every generated value is kept in, for the model they were
    // last made for (followModel makes them again when it changed).
    GeneratorRanges ranges;
    // Makes the ranges again, captions the sources, fills the lists last
    // filled from the bank mirror again from it (quietly: the rows they
    // select become the window's choices, nothing is sent) and repaints when
    // the selected model is not the one the ranges were made for; then runs
    // modelChanged. True when the model had changed.
    bool followModel();
    // The area below the menu bar that holds the window's controls, in whose
    // coordinates they are placed.
    QWidget* pane() const;

    // The File and Edit commands both windows have.
    bool FileBankManagerLibrarian_Action();
    bool FilePhantomProgramBanks_Action();
    bool FileQuit_Action();
    // Opens the Add To Librarian dialog on the edit program: what was
    // auditioned last is what the user hears.
    bool EditAddtoLibrary_Action();
    // Asks the synthesizer for its edit buffer; the Write Program dialog
    // opens on the reply.
    bool EditWrite_Action();

protected:
    // The handlers of the window's menu items; a window adds its own and
    // then calls menuBar()->updateEnabled().
    MenuHandlers& menuHandlers() { return m_handlers; }
    // Paints the pane; the default is the model's background.
    virtual void paintPane(QPainter& g);
    // Places the pane's controls for its current size.
    virtual void layOutPane() {}
    // What a window redoes for a new model once its ranges are made again.
    virtual void modelChanged() {}

    // An owner-drawn button on the pane with the 18-pixel slice face; a click
    // runs `clicked`.
    QvzBut* makeFaceButton(const QString& caption, const QRect& place, std::function<void()> clicked);
    // The source buttons 0 to count - 1 of one list, 4 columns by 3 rows of
    // `size` at the given column lefts and row tops: the categories in
    // the first two rows, then ALL, PHANTOM, ARP ON and THE KIDS in the
    // third (fewer than four there share the row's width).
    std::vector<QvzBut*> makeSourceButtons(int count, const int (&lefts)[4], const int (&tops)[3], QSize size,
                                           std::function<void(std::int64_t)> fill);
    // The caption of a source: the model's short category name for 0-7,
    // then "PHANTOM", "ARP ON", "ALL" and "THE KIDS".
    QString sourceCaption(std::int64_t source) const;
    // Fills a list from a source; `kids` is read for "THE KIDS". The list
    // selects its first row, which raises its choice. The source is kept, so
    // a list filled from the bank follows the bank of a new model.
    void fillFromSource(List_Program_Class& list, std::int64_t source, const List_Program_Class* kids);

    // Sends the program, held to what the selected model accepts, to the
    // synthesizer's edit buffer; with show it becomes the edit program and
    // is shown, its controls sending nothing meanwhile. A program the
    // generator made (made: a morph step, a child) is the user's edit; one
    // of the user's own programs chosen to be heard is an audition.
    void sendToEdit(const VX_Program& program, bool show, bool made);
    // The show flag of a program picked in a list.
    bool liveEdit() const;
    bool arc() const;
    // The model's background over the whole pane.
    void paintBackground(QPainter& g);

    // While set, a choice raised in a list (a fill selecting its first row)
    // is taken without sending anything to the synthesizer.
    bool m_quiet = false;

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class GeneratorPane;
    void placeBarAndPane();
    // Shows a window of the program when it has that window.
    void showFeature(FeatureWindow window);

    GeneratorServices m_common;
    MenuHandlers m_handlers;
    MenuBar* m_bar = nullptr;
    GeneratorPane* m_pane = nullptr;
    // Every source button made, captioned by its ControlIndex.
    std::vector<QvzBut*> m_sources;
    // Each list filled by fillFromSource, with what it was last filled from.
    struct FilledList {
        List_Program_Class* list;
        std::int64_t source;
        const List_Program_Class* kids;
    };
    std::vector<FilledList> m_filled;
};

// The family of one generator window: made on first use, kept while hidden.
template <class W, class Services>
class GeneratorWindows {
public:
    // flag: told when the window is made and when it closes.
    explicit GeneratorWindows(Services services, OpenFlag flag = {})
        : m_services(std::move(services)), m_slot([this] { return new W(m_services); }, std::move(flag))
    {
        m_slot.hidingKeepsOpen();
    }
    GeneratorWindows(const GeneratorWindows&) = delete;
    GeneratorWindows& operator=(const GeneratorWindows&) = delete;

    W& show() { return m_slot.show(); }
    W* window() const { return m_slot.window(); }
    WindowSlot<W>& slot() { return m_slot; }

private:
    Services m_services;
    WindowSlot<W> m_slot;
};

} // namespace vx
