#pragma once
// A bank list over the simulated synthesizer: the program's MIDI side
// (SimRig), the shared clipboard and carrier of its state, the pictures,
// and scripted answers for questions, messages, menus and renames.

#include <QString>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppContext.h"
#include "base/Pictures.h"
#include "base/Resources.h"
#include "lists/BankWrites.h"
#include "lists/ListBox_Prog_Class.h"
#include "lists/RowPainter.h"
#include "midi/EngineViews.h"
#include "support/SimEventLoop.h"
#include "support/SimRig.h"

namespace vx::liststest {

struct ScriptedAnswers : MessageBoxes, BankProgramRenamer {
    bool askYesNo(const std::string& text) override
    {
        questions.push_back(text);
        return yes;
    }
    bool askYesNoDefaultNo(const std::string& text) override { return askYesNo(text); }
    int askOkNo(const std::string&) override { return kCancel; }
    int askYesNoCancel(const std::string&) override { return kCancel; }
    void message(const std::string& text) override { messages.push_back(text); }
    void renameBankProgram(std::int64_t n) override { renamed.push_back(n); }

    // The pop-up menu: records its texts, answers the scripted index.
    std::int64_t popMenu(const std::vector<std::string>& texts)
    {
        menus.push_back(texts);
        if (menuAnswers.empty())
            return -1;
        const std::int64_t answer = menuAnswers.front();
        menuAnswers.pop_front();
        return answer;
    }

    bool yes = true;
    std::vector<std::string> questions;
    std::vector<std::string> messages;
    std::vector<std::int64_t> renamed;
    std::vector<std::vector<std::string>> menus;
    std::deque<std::int64_t> menuAnswers;
};

// Records what the engine shows in the editor.
struct ShownPrograms : EditorView {
    void SetParamChange(std::int64_t, std::int64_t) override {}
    void Display_Sound(const VX_Program& program) override { shown.push_back(program.GetData()); }
    void ArrangeMe(std::int64_t) override {}
    void LastChanged() override {}
    std::vector<Block> shown;
};

struct BankListRig {
    BankListRig()
    {
        sim::ensureApp();
        rig = std::make_unique<sim::SimRig>();
        rig->synth.fillDistinctPrograms();
        rig->views.editor = &editor;
        BankWriteServices services;
        services.program.emplace(rig->app);
        services.library = &rig->app.lists.PLIB;
        services.carrier = &rig->app.lists.DRAG_P;
        services.queue = rig->queue;
        services.sender = &rig->engine->sysexSender();
        services.display = &rig->engine->display();
        services.messages = &answers;
        services.question = &answers;
        services.factory = [this]() -> const Block& { return resources.thevorta(); };
        writes = std::make_unique<BankWrites>(services);
        sim::drainEvents();
    }
    ~BankListRig() { rig->views.editor = nullptr; }

    // A list with the given drag tag, all 300 programs shown, its Action
    // answered as the editor's pane answers it.
    std::unique_ptr<ListBox_Prog_Class> makeList(const std::string& tag)
    {
        BankListServices s;
        s.program.emplace(rig->app);
        s.writes = writes.get();
        s.viewModes = &rig->app.lists.listViews;
        s.painter = &painter;
        s.popMenu = [this](const std::vector<std::string>& texts, std::int64_t, std::int64_t) {
            return answers.popMenu(texts);
        };
        s.renamer = &answers;
        auto list = std::make_unique<ListBox_Prog_Class>(s, tag);
        list->resize(300, 400);
        list->Populate_All();
        QObject::connect(list.get(), &ListBox_Prog_Class::Action, list.get(),
                         [this](qint64 n) { rig->engine->programs().Select_Program(n, false, true); });
        return list;
    }

    // Selects the rows as a user does; the program request that picking a
    // program sends is answered (the synthesizer's copy lands in the mirror)
    // before the test goes on.
    void select(ListBox_Prog_Class& list, std::initializer_list<int> rows)
    {
        list.clearSelection();
        for (const int row : rows)
            list.selectionModel()->select(list.model()->index(row, 0), QItemSelectionModel::Select);
        rig->settle();
    }

    Block bankRecord(int n) const { return rig->app.bank.EVL_PROG[static_cast<std::size_t>(n)].GetData(); }
    Block synthRecord(int n) const { return rig->synth.programs[static_cast<std::size_t>(n)].GetData(); }

    Resources resources{std::filesystem::path(VX_RESOURCES_DIR)};
    Pictures pictures{resources};
    RowPainter painter{pictures};
    ScriptedAnswers answers;
    ShownPrograms editor;
    std::unique_ptr<sim::SimRig> rig;
    std::unique_ptr<BankWrites> writes;
};

} // namespace vx::liststest
