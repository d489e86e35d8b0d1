#pragma once
// The temporary files this program makes beside a file it writes: a save
// writes "<file name>.vortalux-saving.XXXXXX" (six letters or digits) and
// renames it over the file only when complete; the settings folder's lock is
// made whole under such a name before it takes the lock's name. The middle
// word is the program's own, never a name a user gives a copy, so what an
// interrupted save left can be told from the user's files.
//
// A temporary file holds an flock on itself from the moment it is made until
// it is renamed or removed, and the clean-ups remove only files no program
// holds: a save under way in another program keeps its file, one killed
// midway (the kernel lets its flock go) does not.
//
// Paths are the file system's bytes (QFile::encodeName).
//
// Every flock goes through lockFile(), the file system's flock unless a
// test put another primitive in its place (one that fails as a file system
// without locks does, say).

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <optional>

namespace vx::TemporaryFiles {

// flock(2): 0 when done, else -1 with errno set.
using LockPrimitive = int (*)(int fd, int operation);
int lockFile(int fd, int operation);
// Puts another primitive in flock's place (nullptr: flock again); returns
// the one that was in place.
LockPrimitive setLockPrimitive(LockPrimitive primitive);

// The folder part of a path ("." for a bare name) and its last part.
QByteArray folderOf(const QByteArray& path);
QByteArray nameOf(const QByteArray& path);

// The file the path leads to: the path itself when it is no link, else the
// end of its chain of links (each link read against its own folder), which
// need not exist. Nullopt for a chain that loops or is too long to follow
// (errno ELOOP, as the system says it) or a link that cannot be read.
std::optional<QByteArray> followLinks(QByteArray path);

// The longest file name the folder's file system takes, in bytes.
long longestName(const QByteArray& folder);

// What the temporary names of a file of that name start with, before the
// middle word: the name itself, or, where the whole temporary name would pass
// the folder's limit, its start (cut between characters) and a digest of the
// whole name, so every name the file system takes can be saved and two long
// names that start alike still have temporary names of their own.
QByteArray temporaryHead(const QByteArray& name, long longestName);

// A new temporary name for a file at `path`, beside it (nothing is made).
QByteArray temporaryPathFor(const QByteArray& path);

// Makes a new temporary file beside `path` (mode 0666 less the umask) and
// holds it as in use. The open descriptor, -1 when none could be made;
// `temporaryPath` receives its path.
int openTemporary(const QByteArray& path, QByteArray& temporaryPath);

// Writes all the bytes to the open file. False when it took fewer (a full
// disk, a file-size limit) or failed.
bool writeAll(int fd, const void* bytes, std::size_t size);

// Removes the regular file at `path` unless a program holds it (see above).
// True when it was removed.
bool removeIfUnheld(const QByteArray& path);

// The paths of the files beside `path` that bear its temporary names.
QList<QByteArray> temporariesOf(const QByteArray& path);

// Removes what interrupted saves of the file at `path` left beside it:
// regular files bearing its temporary names that no program holds. Nothing
// else is touched, not even the temporary files of another file.
void removeLeftOversOf(const QByteArray& path);

// True when the path names the very file described by `dev`/`ino`.
bool namesFile(const QByteArray& path, unsigned long long dev, unsigned long long ino);

} // namespace vx::TemporaryFiles
