#pragma once
// A kill of the program between two of its saves, or inside one, for tests
// of what the files on disk hold whatever stops the program (a session
// manager's kill, a crash, a power cut).
//
// Every file the program keeps goes through one save function
// (writeWholeFileAtomic, state/SettingsStore.h), which asks at each step of
// each save whether the program goes on: SaveStep::Begin (nothing of the
// save written yet), Written (its temporary file whole, not yet renamed over
// the file), Renamed (the file replaced). A KillAtSave answers "stop" at the
// step it was made for; from then on no save reaches the disk, as after a
// kill. What the program still does in memory does not matter: the test
// ends it without a quit (destroying it saves nothing), lets the kill go,
// and starts the program again over the same settings folder:
//
//     {
//         sim::KillAtSave kill("thevorta_arc.dat", SaveStep::Written);
//         desk.quitAnswering(true);
//         ASSERT_TRUE(kill.killed());
//         desk.rig.app.reset();
//     }
//     desk.startAgain();
//
// A random sequence of the user's steps kills at the n-th step of any save
// from now instead (KillAtSave::atStep), and `steps` names every step the
// program reached, to report where it died.

#include "state/SettingsStore.h"

#include <QFileInfo>

#include <string>
#include <utility>
#include <vector>

namespace vx::sim {

class KillAtSave {
public:
    // Kills at `step` of the `nth` save (from 1, counted from now) of the
    // settings file `fileName`.
    KillAtSave(std::string fileName, SaveStep step, int nth = 1)
    {
        setSaveStop([this, fileName = std::move(fileName), step, nth, seen = 0](const QString& path,
                                                                              SaveStep at) mutable {
            const std::string name = QFileInfo(path).fileName().toStdString();
            reached(name, at);
            if (name != fileName || at != step || ++seen < nth)
                return true;
            m_killed = true;
            return false;
        });
    }
    // Kills at the n-th step (from 0, counted from now) of any save.
    static KillAtSave atStep(int n) { return KillAtSave(n); }
    ~KillAtSave() { setSaveStop(nullptr); }
    KillAtSave(const KillAtSave&) = delete;
    KillAtSave& operator=(const KillAtSave&) = delete;

    // The program stopped dead at the step chosen.
    bool killed() const { return m_killed; }

    struct Reached {
        std::string fileName;
        SaveStep step;
    };
    // The steps of the saves reached, in order, the one killed at last.
    std::vector<Reached> steps;

private:
    explicit KillAtSave(int n)
    {
        setSaveStop([this, n](const QString& path, SaveStep at) {
            reached(QFileInfo(path).fileName().toStdString(), at);
            if (static_cast<int>(steps.size()) <= n)
                return true;
            m_killed = true;
            return false;
        });
    }
    void reached(std::string fileName, SaveStep step) { steps.push_back({std::move(fileName), step}); }

    bool m_killed = false;
};

} // namespace vx::sim
