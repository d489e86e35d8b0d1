// The program as main() runs it, with its own message boxes and its own MIDI
// service (ALSA; on a machine without a sequencer it says so in a box and
// runs off-line): it starts on the offscreen platform, shows the editor
// window and ends cleanly once the user closes that window and confirms.
// The boxes are answered from the event loop by a clerk that presses the
// button a user would press, so the test never waits for a person.

#include "support/WindowRig.h"
#include "editor/EditX.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace vx {
namespace {

// Each turn of the event loop, answers the modal box on top: Yes to a
// question (after answering No once), otherwise the box's own way out. With
// no box up, closes the editor window as a user would.
class BoxClerk : public QObject {
public:
    explicit BoxClerk(int noAnswers) : m_noAnswers(noAnswers)
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, &BoxClerk::answer);
        m_timer.start();
        // A timer of its own: a close waits in the question box's loop, and
        // a timer's action is never re-entered while it runs.
        m_closer.setInterval(0);
        connect(&m_closer, &QTimer::timeout, this, &BoxClerk::closeEditor);
        m_closer.start();
    }
    std::vector<QString> seen;

private:
    void answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        seen.push_back(box->text());
        QAbstractButton* press = nullptr;
        if (box->button(QMessageBox::Yes)) {
            press = m_noAnswers > 0 ? box->button(QMessageBox::No) : box->button(QMessageBox::Yes);
            --m_noAnswers;
        } else {
            press = box->escapeButton();
            if (!press)
                press = box->defaultButton();
        }
        if (press)
            press->click();
        else
            box->reject();
    }

    void closeEditor()
    {
        if (QApplication::activeModalWidget())
            return;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (dynamic_cast<EditX*>(w) && w->isVisible())
                w->close();
        }
    }

    QTimer m_timer;
    QTimer m_closer;
    int m_noAnswers;
};

TEST(ProgramRun, StartsShowsTheEditorAndEndsWhenTheUserConfirms)
{
    wiringtest::Outside outside;
    BoxClerk clerk(1);
    int code = -1;
    {
        VortaluxApp program(outside.settingsFolder(), wiringtest::resourcesFolder());
        code = program.run();
        EXPECT_TRUE(program.state().session.QUITED);
    }
    EXPECT_EQ(code, 0);

    int questions = 0;
    for (const QString& text : clerk.seen)
        questions += text == QStringLiteral("Are you sure you want to exit?") ? 1 : 0;
    // No keeps the editor open; Yes ends the program.
    EXPECT_EQ(questions, 2);
    EXPECT_TRUE(QFileInfo(outside.settingsFile("qvzvxpro.ini")).isFile());
    EXPECT_TRUE(QFileInfo(outside.settingsFile("thevorta_arc.dat")).isFile());
}

} // namespace
} // namespace vx
