#pragma once
// The one dialog through which a program gets a new name (and, where its
// place allows, another category).
//
// The opener takes the one dialog from RenameWindows (made and shown on
// first use, application-modal, not waited for), then prepares it with
// exactly one of the four preparation methods, which store the mode and the
// place and fill the fields. OK writes the name and category back to that
// place through the rename host (which also sends and refreshes as the place
// requires), then the dialog closes; Cancel and the close box write nothing.
// Closing discards the dialog.
//
//   mode        place                               category
//   "ED"        the edit program (sent as the edit buffer)   shown
//   "BN"        bank program ProgX (sent to program ProgX)   shown
//   "SN"        snapshot ProgX                               shown
//   "LL"        library entry ProgX of category BankX        hidden, name only
//   "PHAN"      slot ProgX of the shown phantom bank         hidden, kept
//   "ProgList"  row ProgX of a generator or morpher list     shown
//
// The name field takes printable ASCII only (0x20-0x7E) and at most the 12
// characters a program name holds; the stores pad it with blanks.

#include <QDialog>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

#include "base/Dialogs.h"
#include "base/WindowSlot.h"
#include "program/VX_Program.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vx {

// A program list whose rows the dialog can rename ("ProgList").
class RenameList {
public:
    virtual ~RenameList() = default;
    // The program copy at the row; null for a row that does not exist.
    virtual VX_Program* programAt(std::int64_t row) = 0;
    virtual void RefreshMe() = 0;
};

struct RenameRequest {
    std::string mode;        // "ED", "BN", "SN", "LL", "PHAN"
    std::int64_t bank = 0;   // BankX: the library category in "LL"
    std::int64_t program = 0; // ProgX
    std::string name;        // as typed (printable ASCII, at most 12)
    std::int64_t category = 0; // categX (0-8); "LL" ignores it
};

// What the dialog reaches of the places programs live in, and the pop-up
// menus its category menu opens through.
class RenameHost {
public:
    virtual ~RenameHost() = default;
    // Category names are the selected model's.
    virtual bool isArc() const = 0;
    // The program's pop-up menus; null: the category menu shows nothing.
    virtual PopupMenus* popups() = 0;
    // Writes the new name and category into the place of the request and
    // sends and refreshes as that place requires.
    virtual void applyRename(const RenameRequest& request) = 0;
    // Name of a library entry; nothing when there is none.
    virtual std::optional<std::string> libraryName(std::int64_t category, std::int64_t index) = 0;
    // The program in a slot of the shown phantom bank; nothing when none.
    virtual std::optional<VX_Program> phantomProgram(std::int64_t slot) = 0;
};

class renwin : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 291;
    static constexpr int kHeight = 101;
    static constexpr int kNameLength = static_cast<int>(kProgramNameLength);

    // The host must outlive the dialog.
    explicit renwin(RenameHost& host, QWidget* parent = nullptr);

    void Set_Rename(VX_Program& program, std::int64_t bank, std::int64_t position, const QString& mode);
    void Set_RenameLib(std::int64_t category, std::int64_t index, const QString& mode);
    void Set_RenamePhan(std::int64_t slot);
    void Set_List_Program_Rename(RenameList& list, std::int64_t row);

    void PushButton2_Action(); // OK
    void PushButton1_Action(); // Cancel
    // The category menu of this dialog's labels (through the host's pop-up
    // menus, at the mouse); applies a choice.
    void PopCatMenu();

    QString Typex;
    std::int64_t BankX = 0;
    std::int64_t ProgX = 0;
    std::int64_t categX = 0;
    RenameList* LPC = nullptr;

    QPushButton* PushButton1 = nullptr; // Cancel
    QPushButton* PushButton2 = nullptr; // OK
    QLineEdit* EText = nullptr;
    QLabel* Categ = nullptr;
    QLabel* Categ1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCategory(std::int64_t category);
    void fillName(const std::string& name);

    RenameHost& m_host;
};

// The one rename dialog of the program.
class RenameWindows {
public:
    // The host must outlive the holder.
    explicit RenameWindows(RenameHost& host, QWidget* parent = nullptr);

    // The dialog, made and shown when none is open; the same one while it is.
    renwin& open();
    // The dialog while open, or null.
    renwin* window() const { return m_slot.window(); }

private:
    WindowSlot<renwin> m_slot;
};

// Program names as the dialog keeps them: printable ASCII (0x20-0x7E),
// blanks at both ends removed.
QString trimmedProgramName(const std::string& name);

} // namespace vx
