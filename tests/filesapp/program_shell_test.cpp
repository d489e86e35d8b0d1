// The program's shell: its start over a settings folder where a lock was
// left behind, its event loop going on past a handler that throws, and its
// message boxes showing texts (file names among them) as written.

#include "support/WindowRig.h"

#include "app/QtDialogs.h"
#include "state/SettingsStore.h"
#include "app/VortaluxApplication.h"
#include "controls/MesQ.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QMessageBox>
#include <QSysInfo>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace vx {
namespace {

using wiringtest::Outside;

QString lockFileOf(const Outside& outside)
{
    return outside.settingsFile(SettingsStore::kLockFileName);
}

// The process the settings folder's lock names; 0 when it names none.
qint64 lockHolderPid(const Outside& outside)
{
    qint64 pid = 0;
    QString host, program;
    return QLockFile(lockFileOf(outside)).getLockInfo(&pid, &host, &program) ? pid : 0;
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// What a program that runs now (this one) writes in its lock.
QByteArray lockOfARunningProgram()
{
    Outside other;
    SettingsStore store(other.settingsFolder());
    EXPECT_TRUE(store.lockFolder());
    return readBytes(lockFileOf(other));
}

TEST(ProgramStart, ALockNamingNoRunningHolderIsTakenOverAndOnlyARunningProgramsRefusesTheStart)
{
    const struct {
        const char* what;
        QByteArray lock;
        bool starts;
    } cases[] = {
        {"empty, as a power cut just after a start leaves it", QByteArray(), true},
        {"not a lock", QByteArray("\x01\x02 not a lock\n", 15), true},
        {"a holder that no longer runs",
         "2147483000\nvortalux-editor\n" + QSysInfo::machineHostName().toUtf8() + "\n", true},
        {"a running program's", lockOfARunningProgram(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Outside outside;
        ASSERT_TRUE(QDir().mkpath(outside.settingsFolder()));
        writeBytes(lockFileOf(outside), c.lock);
        auto app = outside.makeApp();
        EXPECT_EQ(app->Open(), c.starts);
        if (c.starts) {
            EXPECT_TRUE(outside.messages.messages.empty());
            EXPECT_EQ(lockHolderPid(outside), QCoreApplication::applicationPid()) << "the lock is this program's now";
        } else {
            ASSERT_EQ(outside.messages.messages.size(), 1u);
            EXPECT_NE(outside.messages.messages[0].find("already running"), std::string::npos);
            EXPECT_NE(outside.messages.messages[0].find(lockFileOf(outside).toStdString()), std::string::npos)
                << outside.messages.messages[0];
            EXPECT_EQ(readBytes(lockFileOf(outside)), c.lock) << "the running program's lock is left as it is";
        }
    }
}

// What a program that took a settings folder and ended without letting it
// go (a crash, a kill) left in its lock.
QByteArray lockOfAnEndedProgram()
{
    Outside other;
    const pid_t ended = fork();
    if (ended == 0) {
        SettingsStore store(other.settingsFolder());
        _exit(store.lockFolder() ? 0 : 1);
    }
    int status = 0;
    EXPECT_EQ(waitpid(ended, &status, 0), ended);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return readBytes(lockFileOf(other));
}

// A lock cut short (a power cut while it was written, a copy cut) names no
// holder whole, whatever line the cut falls in: the start takes it over
// without a word. Only the whole lock of a program that runs refuses it.
TEST(ProgramStart, ALockCutAtAnyLengthIsTakenOver)
{
    const struct {
        const char* whose;
        QByteArray lock;
        bool running;
    } locks[] = {
        {"a running program's lock", lockOfARunningProgram(), true},
        {"an ended program's lock", lockOfAnEndedProgram(), false},
    };
    Outside outside;
    ASSERT_TRUE(QDir().mkpath(outside.settingsFolder()));
    for (const auto& l : locks) {
        ASSERT_GE(l.lock.count('\n'), 5) << l.whose;
        for (qsizetype length = 0; length <= l.lock.size(); ++length) {
            SCOPED_TRACE(testing::Message() << l.whose << " cut to " << length << " of " << l.lock.size()
                                            << " bytes");
            const QByteArray cut = l.lock.left(length);
            writeBytes(lockFileOf(outside), cut);
            outside.messages.messages.clear();
            auto app = outside.makeApp();
            const bool refused = l.running && length == l.lock.size();
            EXPECT_EQ(app->Open(), !refused);
            EXPECT_TRUE(outside.messages.yesNoAsked.empty());
            if (refused) {
                EXPECT_EQ(outside.messages.messages.size(), 1u);
                EXPECT_EQ(readBytes(lockFileOf(outside)), cut);
            } else {
                EXPECT_TRUE(outside.messages.messages.empty());
                EXPECT_EQ(lockHolderPid(outside), QCoreApplication::applicationPid());
            }
        }
    }
}

// A lock written on another computer (a settings folder shared over the
// network, or carried over from another machine) may belong to a program
// that runs there: the user is asked, told which computer, which process and
// which lock file, with No the default answer. No ends the start with
// nothing changed; Yes takes the folder over.
TEST(ProgramStart, AnotherComputersLockAsksWhetherToStartAnyway)
{
    const QByteArray here = QSysInfo::machineHostName().toUtf8();
    const struct {
        const char* what;
        QByteArray host;
        QByteArray machine;
    } computers[] = {
        {"another host name", "studio-mac", "0123456789abcdef0123456789abcdef"},
        {"this host name on another machine", here, "0123456789abcdef0123456789abcdef"},
    };
    for (const auto& computer : computers) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(testing::Message() << computer.what << (yes ? ", Yes" : ", No"));
            const QByteArray lock = "4242\nvortalux-editor\n" + computer.host + "\n" + computer.machine
                                    + "\n9e0e4f02-3f0c-4a3e-9d6b-4d2b58d1c2f7\n";
            Outside outside;
            ASSERT_TRUE(QDir().mkpath(outside.settingsFolder()));
            writeBytes(lockFileOf(outside), lock);
            outside.messages.yesNoAnswers = {yes};
            auto app = outside.makeApp();
            EXPECT_EQ(app->Open(), yes);
            ASSERT_EQ(outside.messages.yesNoAsked.size(), 1u);
            EXPECT_EQ(outside.messages.defaultNoAsked, outside.messages.yesNoAsked) << "No is the default";
            const std::string& asked = outside.messages.yesNoAsked[0];
            for (const std::string& named : {computer.host.toStdString(), std::string("4242"),
                                             lockFileOf(outside).toStdString()})
                EXPECT_NE(asked.find(named), std::string::npos) << named << " in: " << asked;
            EXPECT_TRUE(outside.messages.messages.empty());
            if (yes) {
                EXPECT_EQ(lockHolderPid(outside), QCoreApplication::applicationPid());
            } else {
                EXPECT_EQ(readBytes(lockFileOf(outside)), lock);
                EXPECT_EQ(QDir(outside.settingsFolder()).entryList(QDir::Files | QDir::Hidden),
                          QStringList{QString::fromLatin1(SettingsStore::kLockFileName.data())});
            }
        }
    }
}

// Handlers that throw: a posted event throws a standard exception, a queued
// call throws something else; the last event ends the loop.
class ThrowingHandlers final : public QObject {
public:
    static constexpr QEvent::Type kThrow = QEvent::Type(QEvent::User + 1);
    static constexpr QEvent::Type kEnd = QEvent::Type(QEvent::User + 2);
    bool reachedTheEnd = false;

    bool event(QEvent* event) override
    {
        if (event->type() == kThrow)
            throw std::runtime_error("the handler failed");
        if (event->type() == kEnd) {
            reachedTheEnd = true;
            QCoreApplication::exit(0);
            return true;
        }
        return QObject::event(event);
    }
};

// Runs in a process of its own (the program's application object is the
// only one there), and ends it: 0 when the loop went on to its end.
[[noreturn]] void runTheLoopPastThrowingHandlers()
{
    static int argc = 1;
    static char name[] = "vx-loop";
    static char* argv[] = {name, nullptr};
    VortaluxApplication application(argc, argv);
    ThrowingHandlers handlers;
    QCoreApplication::postEvent(&handlers, new QEvent(ThrowingHandlers::kThrow));
    QMetaObject::invokeMethod(&handlers, [] { throw 42; }, Qt::QueuedConnection);
    QCoreApplication::postEvent(&handlers, new QEvent(ThrowingHandlers::kEnd));
    const int code = application.exec();
    std::fflush(stderr);
    std::_Exit(code == 0 && handlers.reachedTheEnd ? 0 : 1);
}

TEST(ProgramLoop, AnExceptionLeavingAHandlerIsWrittenToStandardErrorAndTheLoopGoesOn)
{
    // A fresh process: this one already has an application object.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(runTheLoopPastThrowingHandlers(), ::testing::ExitedWithCode(0),
                "an exception left the handler .*: the handler failed\n(.|\n)*: not a standard exception\n");
}

// The visible message box, while its exec() runs.
QMessageBox* shownBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

TEST(ProgramMessageBoxes, ShowTheirTextsAsWrittenNeverAsMarkup)
{
    sim::ensureApp();
    const std::string name = "<h1>BIG & bold</h1>.vxprg";
    QtMessageBoxes boxes;
    MessageBoxSaveFailureReporter failures;
    const std::function<void()> shows[] = {
        [&] { boxes.message("The program file \"" + name + "\" was not loaded."); },
        [&] { boxes.askYesNo("Replace \"" + name + "\"?"); },
        [&] { boxes.askYesNoCancel("Save \"" + name + "\" first?"); },
        [&] { failures.reportSaveFailure(name); },
    };
    for (const auto& show : shows) {
        QString shownText;
        Qt::TextFormat format = Qt::AutoText;
        QTimer::singleShot(0, [&] {
            QMessageBox* box = shownBox();
            ASSERT_NE(box, nullptr);
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            format = label->textFormat();
            shownText = label->text();
            box->done(0);
        });
        show();
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_TRUE(shownText.contains(QString::fromStdString(name))) << shownText.toStdString();
    }

    // A question whose Yes puts the user's files at risk has No as its default.
    for (const bool risky : {false, true}) {
        QMessageBox::StandardButton byDefault = QMessageBox::NoButton;
        QTimer::singleShot(0, [&] {
            QMessageBox* box = shownBox();
            ASSERT_NE(box, nullptr);
            byDefault = box->standardButton(box->defaultButton());
            box->done(0);
        });
        risky ? boxes.askYesNoDefaultNo("Start anyway?") : boxes.askYesNo("Replace \"" + name + "\"?");
        EXPECT_EQ(byDefault, risky ? QMessageBox::No : QMessageBox::Yes);
    }

    // The program's own Cancel/OK/No box.
    fakes::FakeModalRunner runner;
    Qt::TextFormat format = Qt::AutoText;
    runner.show = [&](QDialog& dialog) { format = static_cast<MesQ&>(dialog).Label->textFormat(); };
    QtMessageBoxes(nullptr, &runner).askOkNo("Write \"" + name + "\"?");
    EXPECT_EQ(format, Qt::PlainText);
}

} // namespace
} // namespace vx
