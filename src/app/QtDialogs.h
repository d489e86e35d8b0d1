#pragma once
// The program's answers to the blocking questions of base/Dialogs.h: Qt's
// message boxes, menus and file dialogs. Tests use tests/support/FakeDialogs.h
// instead.

#include <QString>

#include <functional>
#include <memory>

#include "base/Dialogs.h"

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace vx {

// Message boxes without a title, their texts shown as plain text (never as
// markup): the plain message with OK (shown by the runner when one is
// given); the Yes/No question (question icon, Escape or closing answers No;
// Return answers Yes, or No when it is asked with No the default); the Yes/No/Cancel
// question (question icon, Escape or closing answers Cancel; the program
// may take it back while it is open, its exec() then ends); the Cancel/OK/No
// question in the program's own box (controls/MesQ.h: Escape or closing
// answers Cancel), made anew for each question and shown by the runner
// (QDialog::exec when none is given).
class QtMessageBoxes final : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent = nullptr, ModalRunner* runner = nullptr)
        : m_parent(parent), m_runner(runner) {}
    void message(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    bool askYesNoDefaultNo(const std::string& text) override;
    int askOkNo(const std::string& text) override;
    int askYesNoCancel(const std::string& text) override;
    void withdrawQuestion() override;

private:
    // The Yes/No/Cancel box open now (the innermost), and whether it was taken back.
    struct OpenQuestion {
        QDialog* box = nullptr;
        bool withdrawn = false;
    };

    QWidget* m_parent;
    ModalRunner* m_runner;
    OpenQuestion* m_openQuestion = nullptr;
};

// A QMenu at the mouse (or at a screen position), each action carrying its
// entry's tag as data, checked entries with a check mark. The menu is run by an exec function
// (QMenu::exec in the program), so tests answer without a loop.
class QtPopupMenus final : public PopupMenus {
public:
    using Exec = std::function<QAction*(QMenu&, const QPoint&)>;
    explicit QtPopupMenus(Exec exec = {}, QWidget* parent = nullptr);
    std::int64_t popUp(const std::vector<MenuEntry>& entries, const MenuPlace& place) override;
    void updateOpenMenu(const std::vector<MenuEntry>& entries) override;

private:
    Exec m_exec;
    QWidget* m_parent;
    QMenu* m_openMenu = nullptr;   // the menu being run (the innermost, if one opened over another)
};

// Modal QFileDialogs filtered by the document file types. The save dialog
// asks before replacing a file and gives a name typed without an extension
// the extension of the filter's first type.
class QtFileDialogs final : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    std::string openFile(const std::string& title, const FileFilter& filter, const std::string& suggestedName) override;
    std::string saveFile(const std::string& title, const FileFilter& filter, const std::string& suggestedName) override;

private:
    QWidget* m_parent;
};

// QDialog::exec: blocks while MIDI input and timers go on inside.
class ExecModalRunner final : public ModalRunner {
public:
    void runModal(QDialog& dialog) override;
};

// A failed save, told in a warning box that names the file.
class MessageBoxSaveFailureReporter final : public SaveFailureReporter {
public:
    explicit MessageBoxSaveFailureReporter(QWidget* parent = nullptr) : m_parent(parent) {}
    using SaveFailureReporter::reportSaveFailure;
    void reportSaveFailure(const std::string& path, const std::string& cost) override;

private:
    QWidget* m_parent;
};

} // namespace vx
