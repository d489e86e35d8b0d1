#pragma once
// The library's outside for tests of the library alone: settings files in a
// map, documents answered from a script, questions answered from a script,
// and every transfer recorded. Standard C++ only.

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "files/FileTypes.h"
#include "support/FakeDialogs.h"
#include "library/LibraryHost.h"

namespace vx::fakes {

class FakeLibraryHost : public LibraryHost {
public:
    // Settings folder: name -> bytes; a name in `unreadable` exists but cannot be read.
    std::map<std::string, Block> files;
    std::vector<std::string> unreadable;
    bool failWrites = false;                     // every write fails (the old file stays)
    std::vector<std::string> keptAside;          // names kept aside, in order
    std::vector<std::string> keptAsideWhy;

    // Documents.
    struct Saved {
        std::string title;
        std::string filter;
        std::string suggested;
        Block bytes;
    };
    std::vector<Saved> saved;
    bool cancelSave = false;
    std::deque<std::optional<Block>> opened;     // answers of the open dialog; nothing: cancelled
    std::vector<std::string> openTitles;
    std::string openedName = "chosen.vxlib";

    // The user: messages, and Yes/No questions answered from its script.
    FakeMessageBoxes user;

    // The synthesizer.
    std::array<VX_Program, 300> bankPrograms{};
    std::vector<Block> auditioned;
    std::vector<Block> sentToEdit;
    struct Write {
        std::vector<std::int64_t> locations;
        std::vector<Block> records;
    };
    std::vector<Write> writes;
    int copyRequests = 0;

    bool settingsFileExists(std::string_view name) override
    {
        return files.count(std::string(name)) || isUnreadable(name);
    }
    bool readSettingsFile(std::string_view name,
                          const std::function<void(std::span<const std::uint8_t>)>& use) override
    {
        if (isUnreadable(name) || !files.count(std::string(name)))
            return false;
        use(files.at(std::string(name)));
        return true;
    }
    bool writeSettingsFile(std::string_view name, std::span<const std::uint8_t> bytes) override
    {
        if (failWrites)
            return false;
        files[std::string(name)] = Block(bytes.begin(), bytes.end());
        return true;
    }
    void keepSettingsFileAside(std::string_view name, const std::string& consequence) override
    {
        keptAside.emplace_back(name);
        keptAsideWhy.push_back(consequence);
        files.erase(std::string(name));
        std::erase(unreadable, std::string(name));
    }
    bool saveDocument(std::span<const std::uint8_t> bytes, const std::string& title, const FileFilter& filter,
                      const std::string& suggestedName) override
    {
        if (cancelSave)
            return false;
        saved.push_back({title, filter.text(), suggestedName, Block(bytes.begin(), bytes.end())});
        return true;
    }
    std::optional<Block> openDocument(const std::string& title, const FileFilter&, std::string& chosenName) override
    {
        openTitles.push_back(title);
        if (opened.empty())
            return std::nullopt;
        std::optional<Block> answer = opened.front();
        opened.pop_front();
        chosenName = openedName;
        return answer;
    }
    void message(const std::string& text) override { user.message(text); }
    bool askYesNo(const std::string& text) override { return user.askYesNo(text); }
    void audition(const VX_Program& program) override { auditioned.push_back(program.GetData()); }
    void sendToEdit(const VX_Program& program) override { sentToEdit.push_back(program.GetData()); }
    std::span<const VX_Program> bank() const override { return bankPrograms; }
    bool writeToBank(std::span<const std::int64_t> locations, std::span<const VX_Program> programs) override
    {
        Write w;
        w.locations.assign(locations.begin(), locations.end());
        for (const VX_Program& p : programs)
            w.records.push_back(p.GetData());
        writes.push_back(std::move(w));
        return !locations.empty();
    }
    void requestEditBufferForCopy() override { ++copyRequests; }

private:
    bool isUnreadable(std::string_view name) const
    {
        for (const std::string& n : unreadable)
            if (n == name)
                return true;
        return false;
    }
};

} // namespace vx::fakes
