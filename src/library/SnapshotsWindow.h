#pragma once
// The snapshots window ("Snapshots"): the snapshot list one snapshot a row,
// where the user auditions a snapshot (its Send cell, or the Send button),
// opens it in the editor (Edit), changes its category (a click on the
// category), renames it (a double click on the name, or the context menu),
// copies it to and pastes from the editor's program copy buffer, saves the
// list to a program-library file, loads one into it and clears it (File).
// Keys typed while it is in front play notes.
//
// The rows are a view of the snapshot list (SnapshotGrid): row i is
// snapshot i; the window keeps no program of its own. It is made once, on
// first use; the user's close only hides it, with its rows, selection and
// status as they are, and it is shown again so. Its holder
// (SnapshotsWindows) watches the list and adds the row of every new
// snapshot to the window, hidden or not; a window made later lists them all.
//
// The current snapshot (CurSnap) is the one a click, a selection, a double
// click or the Send button last named; -1 (none) when the window opens.
// An operation on a snapshot that is not usable (outside the list, or not a
// whole 316-byte record) does nothing. Clicks while the echo guard is set
// are ignored.

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/WindowSlot.h"
#include "library/QSnapShots.h"
#include "library/SnapshotGrid.h"
#include "program/ProgramServices.h"
#include "state/ProgramParts.h"

class QLabel;
class QPushButton;

namespace vx {

struct BankState;
struct EditorState;
struct EngineState;
struct SessionState;
struct SynthState;
class File_Manager;
class Pictures;
class PopupMenus;
class ProgramDisplay;
class SysexSender;
class renwin;

// The bank part holds the editor's program copy buffer COPY_PRG; the synth
// part the model (category names) and the channel.
struct SnapshotsServices : ProgramPartPointers, ProgramOutput {
    QSnapShots* snapshots = nullptr;
    PopupMenus* popups = nullptr;     // the File, category and context menus
    File_Manager* files = nullptr;    // Save Programs, Load Programs
    Pictures* pictures = nullptr;     // the send icon
    const SessionState* session = nullptr; // quitting: the window closes instead of hiding
    std::function<renwin*()> openRename;
    std::function<void()> silence;    // All Notes Off on the 16 channels
    std::function<void()> showEditor;
    std::function<void(const QString&)> playKey;
};

class SNAP : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 387;
    static constexpr int kHeight = 389;
    static constexpr int kMinHeight = 312;

    explicit SNAP(SnapshotsServices services, QWidget* parent = nullptr);

    std::int64_t CurSnap = -1;
    // The row whose name was last opened for typing.
    std::int64_t lastrow = 0;

    // The holder's news of the list.
    void snapshotAdded(std::int64_t index);
    void snapshotChanged(std::int64_t index);
    void snapshotsCleared();

    // Commands, as the buttons, cells and menus run them.
    void PushFile_Action();
    void PushEdit_Action();
    void SendOne();
    void mnuCopy();
    void mnuPaste();
    void mnuRename();
    // A typed name for the selected row's snapshot (each change in the name cell).
    void RenameOne(const QString& text);
    // A click on a cell, as the list reports it (row -1: below the rows).
    void SnGrid_CellClick(int row, int column, bool contextual);
    // A double click on a row: its name opens for typing.
    void SnGrid_DoubleClick(int row);
    void TimerStat_Action();
    // The context menu's texts: Copy, Paste, Rename.
    std::vector<std::string> contextTexts() const;

    SnapshotGrid* SnGrid = nullptr;
    QPushButton* PushFile = nullptr;
    QPushButton* PushEdit = nullptr;
    QPushButton* PushSend = nullptr;
    QLabel* Stat = nullptr;
    QTimer TimerStat;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The user's close hides the window; it closes only when the program quits.
    void closeEvent(QCloseEvent* event) override;

private:
    bool usable(std::int64_t index) const;
    // Sends snapshot `index` to the edit buffer; it becomes the edit program and is shown.
    void sendToEdit(std::int64_t index);
    void contextMenu();
    void chooseCategory(std::int64_t index);
    void ResizeMe();

    SnapshotsServices m_services;
};

// The snapshots window's family: the window (made on first use, then kept,
// shown or hidden, until the program quits) and the list's watcher, which
// keeps the window's rows in step and sounds the alert once for the
// snapshots one command adds.
class SnapshotsWindows final : public SnapshotWatcher {
public:
    SnapshotsWindows(SnapshotsServices services, OpenFlag open);
    ~SnapshotsWindows() override;
    SnapshotsWindows(const SnapshotsWindows&) = delete;
    SnapshotsWindows& operator=(const SnapshotsWindows&) = delete;

    SNAP& show() { return m_slot.show(); }
    SNAP* window() const { return m_slot.window(); }
    WindowSlot<SNAP>& slot() { return m_slot; }

    void snapshotAdded(std::int64_t index) override;
    void snapshotChanged(std::int64_t index) override;
    void snapshotsCleared() override;

    // What sounds the alert; the platform's bell unless replaced.
    std::function<void()> alert;

private:
    SnapshotsServices m_services;
    WindowSlot<SNAP> m_slot;
    bool m_alertDue = false;
};

} // namespace vx
