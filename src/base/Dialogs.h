#pragma once
// Everything that stops and waits for the user, one small interface each:
//   MessageBoxes         a message with OK, a Yes/No question (No the default where Yes
//                        is the risk), the Cancel/OK/No question
//   PopupMenus           a pop-up menu answering the chosen entry's tag (the value
//                        lists, the command pop-ups and the controls' menus alike;
//                        popUpTexts for a list of texts answered by position)
//   FileDialogs          open and save dialogs filtered by document file types
//   ModalRunner          shows a window modally
//   SaveFailureReporter  tells that a file could not be saved
//
// Code of every layer asks through these, never through a widget, so that it
// runs in tests without a nested event loop: the program answers with Qt
// (app/QtDialogs.h), tests with the scripted fakes of tests/support/FakeDialogs.h.
// Texts and paths are UTF-8.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "params/Codes.h"

class QDialog;

namespace vx {

struct FileFilter;

class MessageBoxes {
public:
    // Answers of askOkNo: the button pressed; closing the box is Cancel.
    static constexpr int kCancel = 0;
    static constexpr int kOk = 1;
    static constexpr int kNo = 2;
    static constexpr int kYes = kOk;
    // Answer of askYesNoCancel when the program took the question back.
    static constexpr int kWithdrawn = 3;

    virtual ~MessageBoxes() = default;
    // A plain message with an OK button.
    virtual void message(const std::string& text) = 0;
    // True only for Yes; Escape or closing the box is No.
    virtual bool askYesNo(const std::string& text) = 0;
    // The same question where Yes puts the user's files at risk: No is the
    // default button, so Return answers No.
    virtual bool askYesNoDefaultNo(const std::string& text) = 0;
    // The question with Cancel, OK and No: kCancel, kOk or kNo.
    virtual int askOkNo(const std::string& text) = 0;
    // The question with Yes, No and Cancel (question icon): kYes, kNo or
    // kCancel; Escape or closing the box is Cancel. kWithdrawn when the
    // program took it back while it was open (withdrawQuestion).
    virtual int askYesNoCancel(const std::string& text) = 0;
    // Takes back the Yes/No/Cancel question now open, which something that
    // happened meanwhile (a timer, an answer from the synthesizer) made
    // untrue: it closes without an answer, and the one who asked asks what
    // is true now. Nothing happens when no such question is open.
    virtual void withdrawQuestion() {}
};

// One entry of a pop-up menu: a separator, or a caption with the tag the menu
// answers when it is chosen.
struct MenuEntry {
    std::string caption;
    std::int64_t tag = 0;
    bool separator = false;
    bool checked = false;   // shown with a check mark
    // Entries of a submenu under this caption (the entry's own tag is then
    // never answered); empty for a plain entry.
    std::vector<MenuEntry> submenu{};
    bool operator==(const MenuEntry&) const = default;
};

// Where a pop-up menu opens: at the mouse moved left by `leftOfMouse`, or
// with its top-left corner at screen position (x, y).
struct MenuPlace {
    bool atMouse = true;
    std::int64_t leftOfMouse = 0;
    std::int64_t x = 0;
    std::int64_t y = 0;

    static MenuPlace mouse(std::int64_t leftBy = 0) { return {true, leftBy, 0, 0}; }
    static MenuPlace screen(std::int64_t x, std::int64_t y) { return {false, 0, x, y}; }
};

class PopupMenus {
public:
    virtual ~PopupMenus() = default;
    // The chosen entry's tag, kMenuNoChoice when the menu was dismissed
    // (always so for a list without entries).
    virtual std::int64_t popUp(const std::vector<MenuEntry>& entries, const MenuPlace& place) = 0;
    // While a menu is open (its popUp still running), what its entries name
    // may change under it (a program the synthesizer sends arrives under
    // the row the menu names): the entries, with the tags they had, take
    // these captions. An entry the open menu does not hold is left out;
    // nothing happens when no menu is open.
    virtual void updateOpenMenu(const std::vector<MenuEntry>& entries) { (void)entries; }
};

// A menu of plain texts, answered by position: "-" shows a separator line,
// an empty text shows nothing, and both keep their positions. A text whose
// flag in `checked` is set shows a check mark (missing flags are clear).
// Answers the position of the chosen text (0 the first), -1 when the menu was
// dismissed or no pop-up menus were given (then nothing is shown).
std::int64_t popUpTexts(PopupMenus* popups, const std::vector<std::string>& texts, const MenuPlace& place,
                        const std::vector<bool>& checked = {});
// The menu of plain texts that popUpTexts has open takes these texts, each
// at its position (updateOpenMenu).
void updatePopUpTexts(PopupMenus* popups, const std::vector<std::string>& texts,
                      const std::vector<bool>& checked = {});

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The native path of the chosen file; empty when the user cancelled.
    virtual std::string openFile(const std::string& title, const FileFilter& filter,
                                 const std::string& suggestedName) = 0;
    // The native path the user confirmed (the dialog has asked about
    // replacing an existing file); empty when the user cancelled. The path
    // follows FileFilter::savedName: a name typed with an offered extension
    // keeps it, any other gets the extension of the filter line chosen.
    virtual std::string saveFile(const std::string& title, const FileFilter& filter,
                                 const std::string& suggestedName) = 0;
};

// Shows a window modally. The program's runner blocks in exec() (MIDI input
// and timers go on inside); tests use a runner that only shows it. The one
// interface here that names a widget: only windows use it.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    virtual void runModal(QDialog& dialog) = 0;
};

// Tells the user that a save failed. Never asked anything back.
class SaveFailureReporter {
public:
    virtual ~SaveFailureReporter() = default;
    // `cost`: what the failure costs the user, said after why the save
    // failed; empty when there is nothing more to say.
    virtual void reportSaveFailure(const std::string& path, const std::string& cost) = 0;
    void reportSaveFailure(const std::string& path) { reportSaveFailure(path, {}); }
};

} // namespace vx
