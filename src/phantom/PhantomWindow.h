#pragma once
// The "Phantom Banks" window: the user's view of the phantom store. One
// panel fills it, showing either the phantom banks (the bank list and the
// 100 programs of the bank selected) or the six read-only factory lists
// (the factory list and the programs of the one chosen); the store's ACTIVE
// flag follows the panel shown. The window adds its menu bar, whose items
// each run one operation of the store, hides the items that change banks
// while a factory list is shown, and plays the computer-keyboard notes.
//
// The store fills and reads the lists itself: the window binds it to its
// own pair when the panel opens, on every activation while the phantom
// banks are shown (the Write Program dialog binds the store to its own lists
// while it is open) and at every switch of the panel. At a model switch the
// programs shown take the new model's category names at once.
//
// "Close" hides the window and keeps it as it is; the close box closes it
// for good, and the next opening builds it afresh on the phantom banks.

#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/WindowSlot.h"
#include "lists/DragCarrier.h"
#include "menus/MenuBar.h"

namespace vx {

class ControlArt;
class MessageBoxes;
class PhantomBankListClass;
class PhantomClass;
class PhantomProgListClass;
class Pictures;
class QvzBut;
class RowPainter;

struct PhantomWindowServices {
    PhantomClass* store = nullptr;
    drag_Class_Prg* carrier = nullptr;   // the one drag carrier
    const bool* gonot = nullptr;         // the echo guard
    const bool* arc = nullptr;           // the model selected (drag pictures)
    ControlArt* art = nullptr;
    RowPainter* painter = nullptr;
    Pictures* pictures = nullptr;
    MessageBoxes* messages = nullptr;    // the drop's question; null: drops write nothing
    // All Notes Off on the 16 channels, after an audition from the send column.
    std::function<void()> silence;
    // The computer-keyboard notes.
    std::function<void(const QString&)> playKey;
};

// The panel: the two panels' lists, the three buttons and the status line.
class Phantom_control final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kListLeft = 10;
    static constexpr int kListWidth = 445;
    static constexpr int kRowHeight = 22;
    static constexpr int kHiddenLeft = -2000;
    static constexpr int kStatusMs = 1000;

    explicit Phantom_control(PhantomWindowServices services, QWidget* parent = nullptr);

    // Shows the phantom banks (true) or the factory lists (false).
    void SwitchPhan(bool phantom);
    // Tops and heights of the headings and lists for the panel's height.
    void ResizeMe();
    // Writes the status line; it empties one second after the latest message.
    void showStatus(const QString& text);
    // Binds the store to this panel's bank and program lists, which it refills.
    void bindStore();

    QvzBut* ButPhantomBanks = nullptr;
    QvzBut* But_Factory = nullptr;
    QvzBut* But_Edit = nullptr;
    QLabel* Stat = nullptr;
    QTimer TimerStat;
    QLabel* LabelB = nullptr;
    QLabel* LabelP = nullptr;
    PhantomBankListClass* Combo_Bank = nullptr;
    PhantomBankListClass* FacList = nullptr;
    PhantomProgListClass* Combo_Prog = nullptr;

signals:
    // After every switch, once the store's ACTIVE holds the panel shown.
    void Switch_Panels();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool dropOnPrograms(const std::optional<DragPayload>& payload);
    // Programs from another list: asks before they replace slots from the
    // current one on; false when nothing is to be written.
    bool writeDropQuestion();

    PhantomWindowServices m_services;
};

class PhanSnd final : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 465;
    static constexpr int kHeight = 558;
    static constexpr int kMinHeight = 64;

    explicit PhanSnd(PhantomWindowServices services, QWidget* parent = nullptr);
    ~PhanSnd() override;

    Phantom_control* PCON = nullptr;
    MenuBar* menus() const { return m_bar; }
    // The model was switched: the programs shown take its category names.
    void followModel();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PCON_Switch_Panels();
    void addMenuHandlers();

    PhantomWindowServices m_services;
    MenuBar* m_bar = nullptr;
    MenuHandlers m_handlers;
};

// The window's family: made on first use, kept while hidden.
class PhantomWindows {
public:
    explicit PhantomWindows(PhantomWindowServices services);

    PhanSnd& show() { return m_slot.show(); }
    PhanSnd* window() const { return m_slot.window(); }
    WindowSlot<PhanSnd>& slot() { return m_slot; }
    // The status line of the open window ("Sent: " name); nothing while closed.
    void status(const std::string& text);
    // The Write Program dialog let go of the store: the open window takes it
    // back while it shows the phantom banks.
    void rebind();

private:
    PhantomWindowServices m_services;
    WindowSlot<PhanSnd> m_slot;
};

} // namespace vx
