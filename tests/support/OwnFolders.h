#pragma once
// Folders for the tests whose verdict hangs on where a folder lies. TMPDIR
// may name any folder: a path of a hundred characters, or one that only its
// owner may enter (pam_tmpdir gives each user /tmp/user/<uid>, mode 0700).
// A test that measures a path, or hands a folder to another user, makes its
// folder directly under /tmp instead.

#include <QString>

namespace vx::sim {

// The template of such a folder for QTemporaryDir (made as mkdtemp makes
// one, mode 0700, and removed with everything in it): "/tmp/vx-" and six
// random letters or digits, 14 characters whatever the machine.
inline QString ownFolderTemplate()
{
    return QStringLiteral("/tmp/vx-XXXXXX");
}

} // namespace vx::sim
