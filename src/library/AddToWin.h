#pragma once
// The Add To Librarian dialog: adds one program to the library under a name
// and a category the user may change. It works on its own copy of the
// program, taken when it is asked for; nothing reaches the library until OK,
// which files the copy (the category chosen becoming the library's current
// one) and opens the bank manager, where the library shows; Cancel discards
// the copy. The program it was given never changes.
//
// A small floating window, above the editor, that blocks nothing: the user
// may go on working while it is open, and a new request while it is open
// prepares it again with the newly given program. Return presses OK; Escape
// cancels, as the close of every other dialog does. Names take printable
// ASCII only and at most 12 characters.

#include <QDialog>

#include <cstdint>
#include <functional>

#include "base/WindowSlot.h"
#include "menus/EditMenuCommands.h"
#include "program/VX_Program.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vx {

class LibraryCommands;
class PopupMenus;
struct SynthState;

struct AddToWinServices {
    const SynthState* synth = nullptr;    // the model the category names follow
    LibraryCommands* library = nullptr;   // files the program
    // Makes the bank manager, whose library shows what was filed, when it was
    // never made (that shows it); one the user has hidden stays hidden.
    std::function<void()> referBankManager;
    PopupMenus* popups = nullptr;         // the category menu; none: it shows nothing
};

class AddToWin final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 291;
    static constexpr int kHeight = 110;

    explicit AddToWin(AddToWinServices services, QWidget* parent = nullptr);

    // Prepares the dialog for a copy of the program and shows it centred.
    void AddToLib(const VX_Program& program);
    // The same, captioned "Add Program Snap Shot:".
    void AddToSnap(const VX_Program& program);
    // The category menu; a choice becomes the category filed under.
    void PopCatAP();

    void PushButton1_Action(); // Cancel
    void PushButton2_Action(); // OK

    VX_Program ATL;            // the dialog's own copy of the program
    std::int64_t categX = 0;   // the category the copy is filed under, 0-8
    std::int64_t TypeX = 0;    // 0: file into the library (the only mode)

    QLabel* SText = nullptr;
    QLineEdit* EText = nullptr;
    QLabel* Categ1 = nullptr;
    QLabel* Categ = nullptr;
    QPushButton* PushButton1 = nullptr; // Cancel
    QPushButton* PushButton2 = nullptr; // OK

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void prepare(const VX_Program& program, const QString& caption);
    void showCategory();

    AddToWinServices m_services;
};

// The one Add To Librarian dialog: made on first use, discarded when it closes.
class AddToWindows final : public AddToLibraryView {
public:
    AddToWindows(AddToWinServices services, QWidget* parent);

    // Shows the dialog (made if needed) prepared for the program.
    void AddToLib(const VX_Program& program) override;
    AddToWin* window() const { return m_slot.window(); }
    WindowSlot<AddToWin>& slot() { return m_slot; }

private:
    WindowSlot<AddToWin> m_slot;
};

} // namespace vx
