#pragma once
// Scripted answers to every blocking question of base/Dialogs.h (and the
// oscillator-type chooser, the one modal window the value pop-ups open), recording
// what was asked. Nothing here waits: each answer comes from a script, and
// an exhausted script gives the answer of a box closed without a choice.
// Standard C++ only, so that tests of every layer can use them.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/Dialogs.h"
#include "files/FileTypes.h"
#include "params/ValueMenu.h"

namespace vx::fakes {

class FakeMessageBoxes : public MessageBoxes {
public:
    std::vector<std::string> messages;   // texts shown with OK
    std::vector<std::string> yesNoAsked; // Yes/No questions, in order
    std::deque<bool> yesNoAnswers;       // No once used up
    std::vector<std::string> defaultNoAsked; // those of them asked with No the default
    std::vector<std::string> okNoAsked;  // Cancel/OK/No questions, in order
    std::deque<int> okNoAnswers;         // Cancel once used up
    std::vector<std::string> yesNoCancelAsked; // Yes/No/Cancel questions, in order
    std::deque<int> yesNoCancelAnswers;  // Cancel once used up
    std::vector<std::string> withdrawnAsked; // Yes/No/Cancel questions the program took back, in order

    // Called with each message as it is shown (a test looks at the program then).
    std::function<void(const std::string&)> onMessage;
    // Called with each Yes/No/Cancel question while it is open, before it is
    // answered: a test lets something happen then (a deadline passing). A
    // question the program takes back meanwhile answers kWithdrawn and uses
    // no scripted answer.
    std::function<void(const std::string&)> onAsk;

    void message(const std::string& text) override
    {
        messages.push_back(text);
        if (onMessage)
            onMessage(text);
    }
    bool askYesNo(const std::string& text) override
    {
        yesNoAsked.push_back(text);
        if (yesNoAnswers.empty())
            return false;
        const bool yes = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return yes;
    }
    bool askYesNoDefaultNo(const std::string& text) override
    {
        defaultNoAsked.push_back(text);
        return askYesNo(text);
    }
    int askYesNoCancel(const std::string& text) override
    {
        yesNoCancelAsked.push_back(text);
        m_openQuestions.push_back(false);
        if (const auto hook = onAsk)
            hook(text);
        const bool withdrawn = m_openQuestions.back();
        m_openQuestions.pop_back();
        if (withdrawn) {
            withdrawnAsked.push_back(text);
            return kWithdrawn;
        }
        if (yesNoCancelAnswers.empty())
            return kCancel;
        const int answer = yesNoCancelAnswers.front();
        yesNoCancelAnswers.pop_front();
        return answer;
    }
    void withdrawQuestion() override
    {
        if (!m_openQuestions.empty())
            m_openQuestions.back() = true;
    }
    int askOkNo(const std::string& text) override
    {
        okNoAsked.push_back(text);
        if (okNoAnswers.empty())
            return kCancel;
        const int answer = okNoAnswers.front();
        okNoAnswers.pop_front();
        return answer;
    }

private:
    // One flag for each Yes/No/Cancel question open now (the innermost
    // last): taken back.
    std::vector<bool> m_openQuestions;
};

// Answers with the entry of a given caption, else with the next scripted tag,
// else with a fixed tag; dismisses when none is set. Records every menu shown.
class FakePopupMenus : public PopupMenus {
public:
    std::string chooseCaption;           // empty: a scripted or the fixed answer
    std::deque<std::int64_t> answers;    // answered in order before `answer`
    std::int64_t answer = kMenuNoChoice;
    int calls = 0;
    std::vector<std::vector<MenuEntry>> shown; // every menu's entries as it was answered, in order
    std::vector<MenuEntry> lastEntries;  // the last menu's entries, as it was answered
    MenuPlace lastPlace;                 // and where it opened
    int updates = 0;                     // entries the program gave an open menu
    // Called while each menu is open, before it is answered: a test lets
    // something happen then (the synthesizer's answer arrive).
    std::function<void()> whileOpen;

    std::int64_t popUp(const std::vector<MenuEntry>& entries, const MenuPlace& at) override
    {
        ++calls;
        shown.push_back(entries);
        lastPlace = at;
        const std::size_t open = shown.size() - 1;
        m_open.push_back(open);
        if (const auto hook = whileOpen)
            hook();
        m_open.pop_back();
        lastEntries = shown[open];
        if (chooseCaption.empty() && !answers.empty()) {
            const std::int64_t tag = answers.front();
            answers.pop_front();
            return tag;
        }
        if (chooseCaption.empty())
            return answer;
        return tagOfCaption(lastEntries);
    }
    // The open menu's entries are replaced whole: the program gives them all.
    void updateOpenMenu(const std::vector<MenuEntry>& entries) override
    {
        if (m_open.empty())
            return;
        ++updates;
        shown[m_open.back()] = entries;
    }

private:
    std::vector<std::size_t> m_open;   // the menus open, in `shown`, innermost last
    // The entry with the caption, searched through the submenus too.
    std::int64_t tagOfCaption(const std::vector<MenuEntry>& entries) const
    {
        for (const MenuEntry& entry : entries) {
            if (entry.separator)
                continue;
            if (!entry.submenu.empty()) {
                if (const std::int64_t tag = tagOfCaption(entry.submenu); tag != kMenuNoChoice)
                    return tag;
            } else if (entry.caption == chooseCaption) {
                return entry.tag;
            }
        }
        return kMenuNoChoice;
    }
};

class FakeFileDialogs : public FileDialogs {
public:
    struct Asked {
        bool save;
        std::string title;
        std::string filter;
        std::string suggested;
    };
    // The paths the next dialogs answer, in order; an empty path cancels.
    std::deque<std::string> answers;
    std::vector<Asked> asked;

    // Sets the answers from paths of any kind that converts to UTF-8 (std::string,
    // a literal, or a QString through its toStdString()).
    template <typename... Paths>
    void answerWith(const Paths&... paths)
    {
        answers.clear();
        (answers.push_back(utf8(paths)), ...);
    }

    std::string openFile(const std::string& title, const FileFilter& filter, const std::string& suggested) override
    {
        return answer(false, title, filter, suggested);
    }
    std::string saveFile(const std::string& title, const FileFilter& filter, const std::string& suggested) override
    {
        return answer(true, title, filter, suggested);
    }

private:
    static std::string utf8(const std::string& path) { return path; }
    static std::string utf8(const char* path) { return path; }
    template <typename Path>
    static std::string utf8(const Path& path)
    {
        return path.toStdString();
    }

    std::string answer(bool save, const std::string& title, const FileFilter& filter, const std::string& suggested)
    {
        asked.push_back({save, title, filter.text(), suggested});
        if (answers.empty())
            return {};
        std::string path = answers.front();
        answers.pop_front();
        return path;
    }
};

// Runs a window without waiting for it: `show` (set by tests that have
// widgets, e.g. to QDialog::show) is called with the dialog.
class FakeModalRunner : public ModalRunner {
public:
    std::function<void(QDialog&)> show;
    int shown = 0;
    void runModal(QDialog& dialog) override
    {
        ++shown;
        if (show)
            show(dialog);
    }
};

class FakeSaveFailures : public SaveFailureReporter {
public:
    std::vector<std::string> paths;
    std::vector<std::string> costs; // what each failure costs the user, as told with it
    using SaveFailureReporter::reportSaveFailure;
    void reportSaveFailure(const std::string& path, const std::string& cost) override
    {
        paths.push_back(path);
        costs.push_back(cost);
    }
};

// The oscillator-type chooser: records the parameters it was shown for.
class FakeOscTypeChooser : public OscTypeChooser {
public:
    std::vector<std::int64_t> shownFor;
    void ShowMe(std::int64_t paramIndex) override { shownFor.push_back(paramIndex); }
};

} // namespace vx::fakes
