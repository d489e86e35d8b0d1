#pragma once
// Scripted answers to the file commands' dialogs and recorders of what the
// commands hand to their neighbours.

#include <QString>
#include <QTemporaryDir>

#include <deque>
#include <string>
#include <vector>

#include "../files/FilesTestData.h"
#include "app/SettingsStore.h"
#include "files/FileServices.h"
#include "support/FakeDialogs.h"

namespace vx::filestest {

class RecordingBankLoader : public BankLoaderView {
public:
    struct Shown {
        int mode, first, last;
        bool operator==(const Shown&) const = default;
    };
    void Show_PST(int mode, int first, int last) override { shown.push_back({mode, first, last}); }
    std::vector<Shown> shown;
};

class FakeSnapshots : public SnapshotList {
public:
    std::vector<VX_Program> list;
    std::vector<VX_Program> snapshots() const override { return list; }
    void AddSnapShot(const VX_Program& program) override { list.push_back(program); }
};

class RecordingLog : public SysexLog {
public:
    void PrintXR(const Block& message) override { lines.push_back(message); }
    std::vector<Block> lines;
};

inline Block readFile(const QString& path)
{
    return readWholeFile(path).value_or(Block());
}

inline bool writeFile(const QString& path, const Block& bytes)
{
    return writeWholeFileAtomic(path, bytes);
}

} // namespace vx::filestest
