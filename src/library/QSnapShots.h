#pragma once
// The snapshot list: copies of programs the user takes while working, kept
// in memory for the run (never saved or loaded without being asked), to be
// compared, auditioned and recalled. Entry i is snapshot number i + 1.
//
// Every snapshot is a program of its own: adding stores a copy of the
// record, so later changes of the source never reach it. Snapshots are only
// appended (one at a time, in order) or all cleared together; they are never
// removed singly, reordered or sorted, so an index names the same snapshot
// until the list is cleared. Renaming and recategorising change an entry in
// place.
//
// A watcher (the snapshots window's holder) hears of every change: it adds
// the window's row and sounds the alert. At most one watcher.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "program/VX_Program.h"

namespace vx {

// What adds to and reads the snapshot list: the editor's command, the file
// commands, the library's clipboard.
class SnapshotList {
public:
    virtual ~SnapshotList() = default;
    // The snapshots in list order.
    virtual const std::vector<VX_Program>& snapshots() const = 0;
    // Appends a copy of the program (and shows it when the list's window is open).
    virtual void AddSnapShot(const VX_Program& program) = 0;
};

// Told of every change of the list, after it was made.
class SnapshotWatcher {
public:
    virtual ~SnapshotWatcher() = default;
    // Snapshot `index` was appended.
    virtual void snapshotAdded(std::int64_t index) = 0;
    // Snapshot `index` changed in place (name, category).
    virtual void snapshotChanged(std::int64_t index) = 0;
    // The list was emptied.
    virtual void snapshotsCleared() = 0;
};

class QSnapShots final : public SnapshotList {
public:
    // SnapshotList
    const std::vector<VX_Program>& snapshots() const override { return SnapPrg; }
    // Appends a copy of the program's record, whatever its length (a
    // program without a record gives a snapshot without one, which nothing
    // can use).
    void AddSnapShot(const VX_Program& program) override;
    // Appends the programs in order, as one addition each.
    void addSnapShots(std::span<const VX_Program> programs);

    std::int64_t SnapPrgCount() const { return static_cast<std::int64_t>(SnapPrg.size()); }
    // Snapshot i, or null outside the list.
    const VX_Program* snapshot(std::int64_t i) const;
    // True when snapshot i exists and holds a whole 316-byte record: what
    // may be sent, copied, renamed and recategorised.
    bool usable(std::int64_t i) const;

    // Writes the name (printable ASCII kept, cut to 12 or padded with
    // blanks) into usable snapshot i; false otherwise.
    bool rename(std::int64_t i, std::string_view name);
    // Writes the category (above 8: 8) into usable snapshot i; false otherwise.
    bool setCategory(std::int64_t i, std::int64_t category);
    // Empties the list (nothing when already empty).
    void Clear();

    // The list as a program-library file: "VortaluxLibr>", each snapshot's
    // 316-byte record in list order, "<VortaluxLibr". Empty for an empty list.
    std::vector<std::uint8_t> fileImage() const;
    // Appends every whole record of a program-library file, in file order.
    // The number of snapshots added; 0 (and nothing added) for a file
    // without such records.
    std::int64_t loadFile(std::span<const std::uint8_t> file);

    void watch(SnapshotWatcher* watcher) { m_watcher = watcher; }
    SnapshotWatcher* watcher() const { return m_watcher; }

    // The snapshots, entry i being number i + 1. Read freely; changed only
    // through the operations above, so the watcher hears of every change.
    const std::vector<VX_Program>& list() const { return SnapPrg; }

private:
    std::vector<VX_Program> SnapPrg;
    SnapshotWatcher* m_watcher = nullptr;
};

} // namespace vx
