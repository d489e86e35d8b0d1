#pragma once
// The snapshots window ("Snapshots"): the snapshot list one snapshot a row,
// where the user auditions a snapshot (its Send cell, or the Send button),
// opens it in the editor (Edit), changes its category (a click on the
// category), renames it (a double click on the name, or the context menu),
// copies it to and pastes from the editor's program copy buffer, saves the
// list to a program-library file, loads one into it and clears it (File).
// Keys typed while it is in front play notes.
//
// The rows are a view of the snapshot list: row i is snapshot i, drawn by
// the program row painter; the window keeps no program of its own. Its
// holder (SnapshotsWindows) watches the list and adds the row of every new
// snapshot while the window is open; a window opened later lists them all.
//
// The current snapshot (CurSnap) is the one a click, a selection, a double
// click or the Send button last named; -1 (none) when the window opens.
// An operation on a snapshot that is not usable (outside the list, or not a
// whole 316-byte record) does nothing. Clicks while the echo guard is set
// are ignored.

#include <QListView>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/WindowSlot.h"
#include "library/QSnapShots.h"

class QLabel;
class QPushButton;

namespace vx {

struct BankState;
struct EditorState;
struct EngineState;
struct SynthState;
class File_Manager;
class Pictures;
class PopupMenus;
class ProgramDisplay;
class RowPainter;
class SysexSender;
class renwin;

struct SnapshotsServices {
    QSnapShots* snapshots = nullptr;
    BankState* bank = nullptr;        // the editor's program copy buffer COPY_PRG
    EditorState* editor = nullptr;    // the edit program, the echo guard, LIVEEDIT
    SynthState* synth = nullptr;      // the model (category names) and the channel
    EngineState* engine = nullptr;    // where the last dump sent is kept
    SysexSender* sender = nullptr;
    ProgramDisplay* display = nullptr;
    PopupMenus* popups = nullptr;     // the File, category and context menus
    File_Manager* files = nullptr;    // Save Programs, Load Programs
    RowPainter* painter = nullptr;
    Pictures* pictures = nullptr;     // the send icon
    std::function<renwin*()> openRename;
    std::function<void()> silence;    // All Notes Off on the 16 channels
    std::function<void()> showEditor;
    std::function<void(const QString&)> playKey;
};

class SnapshotRowModel;

// The list of the window: one row per snapshot, no widget per row.
class SnapshotGrid : public QListView {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 32;   // the names-and-categories rows
    static constexpr int kSendWidth = 55;   // the Send cell at the right
    static constexpr int kNameLeft = 50;    // where the name is drawn and edited
    static constexpr int kCategoryLeft = 100;

    // What a point of a row stands on.
    enum class Zone { None, Name, Category, Send };

    SnapshotGrid(const SnapshotsServices& services, QWidget* parent);

    SnapshotRowModel& rows() { return *m_model; }
    // The row at a point of the viewport (-1 below the last row) and what it stands on.
    int rowAt(const QPoint& at) const;
    Zone zoneAt(const QPoint& at) const;
    // The first selected row, -1 for none.
    int selectedRow() const;
    void selectRow(int row);
    // The box of row `row`'s name, where the in-place editor opens.
    QRect nameBox(int row) const;
    QRect sendBox(int row) const;

    // Typed text never searches the rows.
    void keyboardSearch(const QString&) override {}

signals:
    // A press on a row (-1: below the last one) at a point of the viewport.
    void rowPressed(int row, QPoint at, bool contextual);
    void rowDoubleClicked(int row);
    void selectedRowChanged(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    SnapshotRowModel* m_model = nullptr;
};

class SNAP : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 387;
    static constexpr int kHeight = 389;
    static constexpr int kMinHeight = 312;

    explicit SNAP(SnapshotsServices services, QWidget* parent = nullptr);

    std::int64_t CurSnap = -1;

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
    // A click on a row's cell, as the list reports it (row -1: below the rows).
    void SnGrid_CellClick(int row, QPoint at, bool contextual);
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

private:
    bool usable(std::int64_t index) const;
    // Sends snapshot `index` to the edit buffer; it becomes the edit program and is shown.
    void sendToEdit(std::int64_t index);
    void contextMenu(QPoint at);
    void chooseCategory(std::int64_t index);
    void ResizeMe();

    SnapshotsServices m_services;
};

// The snapshots window's family: the window (made on first use) and the
// list's watcher, which keeps an open window's rows in step and sounds the
// alert once for the snapshots one command adds.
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
