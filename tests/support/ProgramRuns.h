#pragma once
// Runs of the whole program over one settings folder, for the tests of what
// it keeps between runs: the bytes of a settings file, and one run from
// start-up to a quit answered Yes.

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include "state/SettingsStore.h"
#include "support/WindowRig.h"

namespace vx::sim {

inline bool writeFileBytes(const QString& path, const Block& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size());
}

// The whole file; empty when it is missing or cannot be read.
inline Block fileBytes(const QString& path)
{
    return readWholeFile(path).value_or(Block{});
}

// One run of the program: start, the work, quit answered Yes.
template <typename Work>
void runProgramOnce(wiringtest::Outside& outside, Work&& work)
{
    auto app = outside.makeApp();
    ASSERT_TRUE(app->Open());
    work(*app);
    outside.messages.yesNoAnswers = {true};
    ASSERT_FALSE(app->QuitApp());
}

} // namespace vx::sim
