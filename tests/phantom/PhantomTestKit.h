#pragma once
// Shared by the phantom-bank tests: a list that records what the store puts
// in it, a host whose files live in memory, and records that tell banks apart.

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Resources.h"
#include "files/FileTypes.h"
#include "phantom/PhantomClass.h"
#include "phantom/PhantomHost.h"
#include "support/FakeDialogs.h"
#include "support/SimSynth.h"

#ifndef VX_RESOURCES_DIR
#define VX_RESOURCES_DIR ""
#endif

namespace vx::phantomtest {

class FakePhantomList : public PhantomListView {
public:
    std::vector<std::vector<std::string>> rows;
    std::set<std::int64_t> selected;
    int fills = 0;   // removeAllRows calls

    void removeAllRows() override
    {
        rows.clear();
        selected.clear();
        ++fills;
    }
    void addRow(const std::vector<std::string>& cells) override { rows.push_back(cells); }
    void setCell(std::int64_t row, std::int64_t column, const std::string& text) override
    {
        auto& cells = rows.at(static_cast<std::size_t>(row));
        if (cells.size() <= static_cast<std::size_t>(column))
            cells.resize(static_cast<std::size_t>(column) + 1);
        cells[static_cast<std::size_t>(column)] = text;
    }
    std::string cell(std::int64_t row, std::int64_t column) const override
    {
        const auto& cells = rows.at(static_cast<std::size_t>(row));
        return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : "";
    }
    std::int64_t rowCount() const override { return static_cast<std::int64_t>(rows.size()); }
    std::int64_t selectedRow() const override { return selected.empty() ? -1 : *selected.begin(); }
    std::vector<std::int64_t> selectedRows() const override { return {selected.begin(), selected.end()}; }
    void selectRow(std::int64_t row) override
    {
        selected.clear();
        if (row >= 0 && row < rowCount())
            selected.insert(row);
    }
    void addToSelection(std::int64_t row) override
    {
        if (row >= 0 && row < rowCount())
            selected.insert(row);
    }
    // The user's own selection of several rows.
    void userSelects(std::initializer_list<std::int64_t> rowsChosen)
    {
        selected = std::set<std::int64_t>(rowsChosen);
    }
};

// A record that names its bank and slot, valid for the parameter table.
inline Block phantomRecord(int bank, int slot)
{
    VX_Program p;
    p.SetData(SimSynth::makeRecord(bank * 100 + slot + 7));
    p.SetName("B" + std::to_string(bank) + " S" + std::to_string(slot));
    return p.GetData();
}

inline Block phantomBank(int bank)
{
    Block out;
    for (int s = 0; s < 100; ++s) {
        const Block r = phantomRecord(bank, s);
        out.insert(out.end(), r.begin(), r.end());
    }
    return out;
}

// A test bank whose slot 0 is named "endofbanks": the collection file's
// marker bytes at the bank's first byte.
inline Block phantomBankStartingWithTheMarker(int bank)
{
    VX_Program named;
    named.SetData(phantomRecord(bank, 0));
    named.SetName("endofbanks");
    Block out = phantomBank(bank);
    std::copy(named.Data->begin(), named.Data->end(), out.begin());
    return out;
}

class FakePhantomHost : public PhantomHost {
public:
    FakePhantomHost() : resources(VX_RESOURCES_DIR) {}

    std::map<std::string, Block> settingsFiles;
    std::vector<std::string> keptAside;
    bool failWrites = false;
    struct Saved {
        Block bytes;
        std::string title;
        std::string suggested;
    };
    std::vector<Saved> saved;
    bool saveAnswer = true;            // false: the save dialog is cancelled
    std::optional<Block> openAnswer;   // none: the open dialog is cancelled
    std::string openName = "chosen.vx_banks";
    fakes::FakeMessageBoxes boxes;
    fakes::FakePopupMenus menus;
    Resources resources;
    VX_Program edit;
    std::vector<VX_Program> mirror = std::vector<VX_Program>(300);
    std::optional<std::vector<VX_Program>> children;
    std::vector<std::string> statusTexts;
    std::vector<VX_Program> auditioned;
    int editRequests = 0;
    struct Transmission {
        std::vector<VX_Program> programs;
        std::int64_t first;
    };
    std::vector<Transmission> transmissions;

    std::optional<Block> readSettingsFile(const std::string& name) override
    {
        const auto it = settingsFiles.find(name);
        if (it == settingsFiles.end())
            return std::nullopt;
        return it->second;
    }
    bool writeSettingsFile(const std::string& name, std::span<const std::uint8_t> bytes) override
    {
        if (failWrites)
            return false;
        settingsFiles[name] = Block(bytes.begin(), bytes.end());
        return true;
    }
    void keepSettingsFileAside(const std::string& name, const std::string&) override
    {
        keptAside.push_back(name);
        settingsFiles[name + ".unreadable"] = settingsFiles[name];
        settingsFiles.erase(name);
    }
    bool saveDocument(std::span<const std::uint8_t> bytes, const std::string& title, const FileFilter&,
                      const std::string& suggestedName) override
    {
        if (!saveAnswer)
            return false;
        saved.push_back({Block(bytes.begin(), bytes.end()), title, suggestedName});
        return true;
    }
    std::optional<Block> openDocument(const std::string&, const FileFilter&, std::string& chosenName) override
    {
        if (openAnswer)
            chosenName = openName;
        return openAnswer;
    }
    MessageBoxes* messages() override { return &boxes; }
    PopupMenus* popups() override { return &menus; }
    void status(const std::string& text) override { statusTexts.push_back(text); }
    FactorySource initialProgramSource() override
    {
        return [this]() -> const Block& { return resources.thevorta(); };
    }
    const Block& resource(const std::string& fileName) override
    {
        static const Block none;
        if (fileName == ResourceFile::thevorta)
            return resources.thevorta();
        if (fileName == ResourceFile::thevorta_arc)
            return resources.thevorta_arc();
        if (fileName == ResourceFile::Retro_SIGILS)
            return resources.Retro_SIGILS();
        if (fileName == ResourceFile::Dravik_Vortalux_Private_Collection_Best_of_the_1980s)
            return resources.Dravik_Vortalux_Private_Collection_Best_of_the_1980s();
        return none;
    }
    std::int64_t channel() const override { return 3; }
    void audition(const VX_Program& program) override { auditioned.push_back(program); }
    void sendToEditAndShow(const VX_Program& program) override { auditioned.push_back(program); }
    VX_Program* editProgram() override { return &edit; }
    void requestEditBufferForPhantom() override { ++editRequests; }
    std::span<const VX_Program> bank() const override { return mirror; }
    bool transmitBank(std::span<const VX_Program> programs, std::int64_t first) override
    {
        transmissions.push_back({{programs.begin(), programs.end()}, first});
        return true;
    }
    std::optional<std::vector<VX_Program>> topOffspring() override { return children; }
};

// A store over a fake host, started as the program starts it, bound to two
// fake lists with the phantom-bank panel shown.
struct PhantomFixtureParts {
    FakePhantomHost host;
    PhantomClass store;
    FakePhantomList bankList;
    FakePhantomList progList;

    explicit PhantomFixtureParts(std::optional<Block> defaultFile = std::nullopt)
    {
        if (defaultFile)
            host.settingsFiles[std::string(PhantomClass::kFileName)] = *defaultFile;
        store.setHost(&host);
        store.Constructor();
        store.ACTIVE = true;
        store.populate(&bankList, &progList);
    }
    // Banks named "BANK A", "BANK B" ... added after the start's own.
    void addBanks(int count)
    {
        for (int k = 0; k < count; ++k)
            store.add_Bank(phantomBank(k + 1), std::string("BANK ") + char('A' + k));
    }
};

} // namespace vx::phantomtest
