#pragma once
// Files of the file-command tests, read and written whole.

#include <QString>
#include <QTemporaryDir>

#include <deque>
#include <string>
#include <vector>

#include "../files/FilesTestData.h"
#include "state/SettingsStore.h"
#include "files/FileServices.h"
#include "support/FakeDialogs.h"
#include "support/Recorders.h"

namespace vx::filestest {

inline Block readFile(const QString& path)
{
    return readWholeFile(path).value_or(Block());
}

inline bool writeFile(const QString& path, const Block& bytes)
{
    return writeWholeFileAtomic(path, bytes);
}

} // namespace vx::filestest
