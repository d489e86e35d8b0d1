// The settings folder and its whole-file store: reads, atomic writes and
// failed writes that keep the old file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>


#include "state/SettingsStore.h"
#include "support/FakeDialogs.h"
#include "support/FileSizeLimit.h"
#include "SettingsFiles.h"

namespace vx {
namespace {

using vxtest::bytesOf;
using vxtest::writeFile;

Block fileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = f.readAll();
    return Block(data.begin(), data.end());
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        m_store.setFailureReporter(&m_reporter);
    }
    QString folder() const { return m_tmp.path() + "/Vortalux Editor"; }

    QTemporaryDir m_tmp;
    SettingsStore m_store{m_tmp.path() + "/Vortalux Editor"};
    fakes::FakeSaveFailures m_reporter;
};

TEST(SettingsFolder, IsVortaluxEditorInTheUsersConfigurationFolder)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_EQ(SettingsStore::defaultFolder(), config + "/Vortalux Editor");
    EXPECT_EQ(SettingsStore::app_Pref_Path(), config + "/");
    EXPECT_EQ(SettingsStore().FOLDER_PREFERENCE(), config + "/Vortalux Editor/");
}

TEST_F(SettingsStoreTest, PathsJoinTheFolderAndTheName)
{
    EXPECT_EQ(m_store.FOLDER_PREFERENCE(), folder() + "/");
    EXPECT_EQ(m_store.filePath("tq48rf.ini"), folder() + "/tq48rf.ini");
    EXPECT_EQ(SettingsStore(folder() + "/").FOLDER_PREFERENCE(), folder() + "/");
    EXPECT_EQ(Migration_Module::FILE_SEP(), "/");
}

TEST_F(SettingsStoreTest, LoadingAMissingOrEmptyFileGivesNothingAndCreatesNoFolder)
{
    EXPECT_TRUE(m_store.Load_PREFER("qvzvxpro.ini").empty());
    EXPECT_FALSE(QFileInfo::exists(folder()));
    ASSERT_TRUE(m_store.GET_FOLDER());
    writeFile(folder() + "/empty.dat", "");
    EXPECT_TRUE(m_store.Load_PREFER("empty.dat").empty());
}

TEST_F(SettingsStoreTest, SavingCreatesTheFolderAndLoadingGivesTheSameBytes)
{
    Block all(256);
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<std::uint8_t>(i);   // zero bytes and bytes above 127 included
    ASSERT_TRUE(m_store.Save_PREFER("thevorta.dat", all));
    EXPECT_TRUE(QFileInfo(folder()).isDir());
    EXPECT_EQ(m_store.Load_PREFER("thevorta.dat"), all);
    EXPECT_TRUE(m_reporter.paths.empty());
}

TEST_F(SettingsStoreTest, SavingReplacesTheWholeFile)
{
    ASSERT_TRUE(m_store.Save_PREFER("x.dat", bytesOf("a long first content")));
    ASSERT_TRUE(m_store.Save_PREFER("x.dat", bytesOf("short")));
    EXPECT_EQ(fileBytes(folder() + "/x.dat"), bytesOf("short"));
}

TEST_F(SettingsStoreTest, SavingAnEmptyBlockMakesAnEmptyFile)
{
    ASSERT_TRUE(m_store.Save_PREFER("empty.dat", {}));
    EXPECT_TRUE(QFileInfo(folder() + "/empty.dat").isFile());
    EXPECT_EQ(QFileInfo(folder() + "/empty.dat").size(), 0);
}

TEST_F(SettingsStoreTest, SavingOverADirectoryFailsAndIsReported)
{
    ASSERT_TRUE(QDir().mkpath(folder() + "/qvzvxpro.ini"));
    EXPECT_FALSE(m_store.Save_PREFER("qvzvxpro.ini", bytesOf("1\n")));
    EXPECT_TRUE(QFileInfo(folder() + "/qvzvxpro.ini").isDir());
    ASSERT_EQ(m_reporter.paths.size(), 1u);
    EXPECT_EQ(m_reporter.paths[0], (folder() + "/qvzvxpro.ini").toStdString());
    EXPECT_TRUE(saveFailureMessage(QString::fromStdString(m_reporter.paths[0])).contains("qvzvxpro.ini"));
}

TEST_F(SettingsStoreTest, SavingWhereTheFolderIsARegularFileFails)
{
    writeFile(folder(), "not a folder");
    EXPECT_FALSE(m_store.Save_PREFER("tq48rf.ini", bytesOf("1\n")));
    EXPECT_EQ(fileBytes(folder()), bytesOf("not a folder"));
    EXPECT_EQ(m_reporter.paths.size(), 1u);
    EXPECT_TRUE(m_store.Load_PREFER("tq48rf.ini").empty());
    EXPECT_FALSE(m_store.GET_FOLDER());
}

TEST_F(SettingsStoreTest, SavingUnderAParentThatIsAFileFails)
{
    writeFile(m_tmp.path() + "/blocker", "x");
    SettingsStore store(m_tmp.path() + "/blocker/Vortalux Editor");
    EXPECT_FALSE(store.Save_PREFER("tq48rf.ini", bytesOf("1\n")));
}

// A save under a file-size limit (a full disk as the program sees it; see
// FileSizeLimit.h) succeeds only when the whole content fits: a save cut
// short, however small (payloads that fit Qt's 16 KiB write buffer go out
// only when the file is committed), fails, is reported, and leaves the
// previous file byte for byte with no temporary file beside it.
TEST_F(SettingsStoreTest, ASaveSucceedsOnlyWhenEveryByteReachedTheFile)
{
    struct Case {
        std::size_t size;
        rlim_t limit;
    };
    std::vector<Case> cases;
    for (const std::size_t size : {25u, 374u, 16384u, 16385u, 37600u, 65536u}) {
        for (const rlim_t limit : {rlim_t(0), rlim_t(16), rlim_t(size - 1), rlim_t(4096)}) {
            if (limit < size)
                cases.push_back({size, limit});
        }
        cases.push_back({size, rlim_t(size)}); // fits exactly: saved
    }
    const Block old = bytesOf("the previous content");
    const QString path = folder() + "/vxmidst_arc.ini";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes, limit " << c.limit);
        ASSERT_TRUE(m_store.Save_PREFER("vxmidst_arc.ini", old));
        m_reporter.paths.clear();
        const Block content(c.size, 0x5A);
        bool ok = false;
        {
            fakes::FileSizeLimit limit(c.limit);
            ok = m_store.Save_PREFER("vxmidst_arc.ini", content);
        }
        const bool fits = c.size <= c.limit;
        EXPECT_EQ(ok, fits);
        EXPECT_EQ(fileBytes(path), fits ? content : old);
        EXPECT_EQ(m_reporter.paths,
                  fits ? std::vector<std::string>{} : std::vector<std::string>{path.toStdString()});
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"vxmidst_arc.ini"});
    }
}

// A settings file the user made a link (to a file kept elsewhere, through
// another link) is saved into the file at the end of the links, the links
// kept; a file its user made read-only is not replaced: the save fails and
// says so. The tests run as root, whom permissions do not stop: the mode the
// user set decides.
TEST_F(SettingsStoreTest, ASaveReplacesTheFileAtTheEndOfItsLinksUnlessItIsReadOnly)
{
    const struct {
        const char* what;
        int links;
        QFile::Permissions mode;
        bool saved;
    } cases[] = {
        {"a file", 0, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther, true},
        {"a link to a file", 1, QFile::ReadOwner | QFile::WriteOwner, true},
        {"a link to a link to a file", 2, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup, true},
        {"a read-only file", 0, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther, false},
        {"a link to a link to a read-only file", 2, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther, false},
    };
    const Block old = bytesOf("the previous content"), content = bytesOf("the new content");
    const QString path = folder() + "/qvzvxpro.ini";
    ASSERT_TRUE(m_store.GET_FOLDER());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir elsewhere;
        // The file kept elsewhere, reached from the settings folder by an
        // absolute link to a link that names it relative to its own folder.
        const QString real = c.links ? elsewhere.filePath("kept/settings.ini") : path;
        const QString middle = elsewhere.filePath("middle.ini");
        writeFile(real, "the previous content");
        ASSERT_TRUE(QFile::setPermissions(real, c.mode));
        if (c.links == 2) {
            ASSERT_TRUE(QFile::link("kept/settings.ini", middle));
            ASSERT_TRUE(QFile::link(middle, path));
        } else if (c.links == 1) {
            ASSERT_TRUE(QFile::link(real, path));
        }
        m_reporter.paths.clear();

        EXPECT_EQ(m_store.Save_PREFER("qvzvxpro.ini", content), c.saved);
        EXPECT_EQ(fileBytes(real), c.saved ? content : old);
        EXPECT_EQ(QFile::permissions(real) & QFile::Permissions(0x7077), c.mode) << "the file keeps its mode";
        if (c.links == 2) {
            EXPECT_EQ(QFileInfo(middle).symLinkTarget(), real) << "the middle link stays a link";
            EXPECT_EQ(QFileInfo(path).symLinkTarget(), middle);
        } else if (c.links == 1) {
            EXPECT_EQ(QFileInfo(path).symLinkTarget(), real);
        }
        EXPECT_EQ(fileBytes(path), fileBytes(real));
        if (c.saved) {
            EXPECT_TRUE(m_reporter.paths.empty());
        } else {
            EXPECT_EQ(m_reporter.paths, std::vector<std::string>{path.toStdString()});
            const QString told = saveFailureMessage(path);
            EXPECT_TRUE(told.contains("could not be saved: it is read-only.")) << told.toStdString();
            EXPECT_TRUE(told.contains("The previous version of the file was kept.")) << told.toStdString();
        }
        for (const QString& place : {folder(), elsewhere.path(), elsewhere.filePath("kept")}) {
            const QStringList names = QDir(place).entryList(QDir::Files | QDir::Hidden | QDir::System);
            EXPECT_TRUE(names.filter(kSaveTemporaryMark).isEmpty()) << names.join(' ').toStdString();
        }
        QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(path);
    }
}

TEST_F(SettingsStoreTest, NamesThatAreNotPlainFileNamesAreRefused)
{
    for (const std::string_view name : {"", ".", "..", "../escape.ini", "sub/file.ini", "a\\b"}) {
        EXPECT_FALSE(m_store.Save_PREFER(name, bytesOf("x"))) << name;
        EXPECT_TRUE(m_store.Load_PREFER(name).empty()) << name;
    }
    EXPECT_FALSE(QFileInfo::exists(m_tmp.path() + "/escape.ini"));
    EXPECT_EQ(m_reporter.paths.size(), 6u);
}

TEST_F(SettingsStoreTest, FilesBeyondTheCapAreRefusedUnread)
{
    ASSERT_TRUE(m_store.GET_FOLDER());
    const QString path = folder() + "/huge.dat";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(kMaxWholeFileBytes + 1));   // sparse: costs no disk
    }
    EXPECT_TRUE(m_store.Load_PREFER("huge.dat").empty());
    EXPECT_FALSE(readWholeFile(path));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(10));
    }
    EXPECT_EQ(readWholeFile(path)->size(), 10u);
    EXPECT_FALSE(readWholeFile(path, 9));
}

TEST_F(SettingsStoreTest, OnlyRegularFilesAreRead)
{
    ASSERT_TRUE(QDir().mkpath(folder() + "/adir"));
    EXPECT_FALSE(readWholeFile(folder() + "/adir"));
    EXPECT_FALSE(readWholeFile(QString()));
    EXPECT_FALSE(readWholeFile("/dev/zero"));
}

TEST_F(SettingsStoreTest, FolderItems)
{
    EXPECT_TRUE(FileUtil_Module::Check_Path(QFileInfo(folder())));
    EXPECT_FALSE(FileUtil_Module::Check_Path(QFileInfo()));
    EXPECT_EQ(Migration_Module::GetFolderPath(QFileInfo()), QString());
    EXPECT_EQ(Migration_Module::GetFolderPath(QFileInfo(folder())), QDir::toNativeSeparators(folder()));
    EXPECT_TRUE(Migration_Module::GET_FOLDER(folder() + "/a/b"));
    EXPECT_TRUE(QFileInfo(folder() + "/a/b").isDir());
    EXPECT_TRUE(Migration_Module::GET_FOLDER(folder() + "/a/b"));   // already there
    EXPECT_FALSE(Migration_Module::GET_FOLDER(QString()));
}

} // namespace
} // namespace vx
