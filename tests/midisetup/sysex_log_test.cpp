// The sysex log: its line forms, and the window that keeps the log of
// message lines apart from what else the text area shows.

#include <gtest/gtest.h>

#include "state/AppState.h"
#include "midi/Engine.h"
#include "midi/SysexMessages.h"
#include "midisetup/DebugWin.h"
#include "midisetup/SysexLogText.h"
#include "support/FakeBackend.h"
#include "support/SimEventLoop.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include <vector>

namespace vx {
namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace SysexLogText;

const Bytes kInquiry{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};

Bytes synthMessage(std::size_t size)
{
    Bytes m{0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x4C};
    while (m.size() + 1 < size)
        m.push_back(std::uint8_t(m.size() & 0x7F));
    m.push_back(0xF7);
    return m;
}

TEST(SysexLogText, NumbersAndDumps)
{
    EXPECT_EQ(hex(240), "F0");
    EXPECT_EQ(hex(126), "7E");
    EXPECT_EQ(hex(7), "7");
    EXPECT_EQ(hex(0), "0");
    EXPECT_EQ(hex(-255), "-FF");
    EXPECT_EQ(decimal(-12), "-12");
    EXPECT_EQ(dump(kInquiry), "F0 7E 7F 6 1 F7 ");
    EXPECT_EQ(dump(kInquiry).size(), 16u);
}

TEST(SysexLogText, ShorteningStartsAbove40Characters)
{
    const std::string forty(40, 'x');
    EXPECT_EQ(shortened(forty), forty);
    const std::string fortyOne = "F0 42 30 0 " + std::string(30, 'y');
    ASSERT_EQ(fortyOne.size(), 41u);
    EXPECT_EQ(shortened(fortyOne), std::string(30, 'y') + "...");
    EXPECT_EQ(shortened(fortyOne).size(), 33u);
}

TEST(SysexLogText, LinesOfEachKind)
{
    struct Case {
        const char* what;
        std::optional<std::string> line;
        std::optional<std::string> expected;
    };
    const Bytes dumpMessage = synthMessage(376);
    const std::string dumpTail = dump(std::span(dumpMessage).subspan(4)) + "...";
    const Case cases[] = {
        {"received inquiry", receivedLine(kInquiry), "REC (6) F0 7E 7F 6 1 F7 "},
        {"received program dump", receivedLine(dumpMessage), "REC (376) " + dumpTail},
        {"received dump starts at 01 18", receivedLine(dumpMessage)->substr(10, 8), "1 18 4C "},
        {"received clock", receivedLine(Bytes{0xF8}), std::nullopt},
        {"received nothing", receivedLine(Bytes{}), std::nullopt},
        {"exclusive never shortened", receivedSysexLine(dumpMessage), "REC (376) " + dump(dumpMessage)},
        {"exclusive only from F0", receivedSysexLine(Bytes{0xC0, 5}), std::nullopt},
        {"sent program change", sentLine(Bytes{0xC0, 0x05}), "TRN (2) C0 5    ***   5 "},
        {"sent control change", sentLine(Bytes{0xB0, 0x07, 0x64}), "TRN (3) B0 7 64    ***   7 100 "},
        {"sent note keeps no decimals", sentLine(Bytes{0x90, 0x3C, 0x64}), "TRN (3) 90 3C 64 "},
        {"sent clock", sentLine(Bytes{0xF8}), std::nullopt},
        {"dump of all bytes", lengthDump(kInquiry, 6), "(6) F0 7E 7F 6 1 F7 "},
        {"dump of the first two", lengthDump(kInquiry, 2), "(6) F0 7E "},
        {"dump never past the end", lengthDump(kInquiry, 99), "(6) F0 7E 7F 6 1 F7 "},
        {"dump of nothing", lengthDump(Bytes{}, 0), "(0) "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.line, c.expected) << c.what;
}

class DebugWinTest : public ::testing::Test {
protected:
    QString shown() const { return window.Text1->toPlainText(); }
    sim::AppFirst app;
    DebugWin window;
};

TEST_F(DebugWinTest, MessageLinesReplaceWhatDirectPrintsAndTheUserAdded)
{
    window.Print("abc");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("abc"));
    EXPECT_EQ(shown(), QStringLiteral("abc\n"));
    window.Text1->insertPlainText(QStringLiteral("typed"));
    window.PrintXR(kInquiry);
    EXPECT_EQ(shown(), QStringLiteral("REC (6) F0 7E 7F 6 1 F7 \n"));
    EXPECT_EQ(window.DebStr(), "REC (6) F0 7E 7F 6 1 F7 \n");
    window.PrintXS(Bytes{0xC0, 0x05});
    EXPECT_EQ(window.DebStr(), "REC (6) F0 7E 7F 6 1 F7 \nTRN (2) C0 5    ***   5 \r\n");
    EXPECT_EQ(shown(), QStringLiteral("REC (6) F0 7E 7F 6 1 F7 \nTRN (2) C0 5    ***   5 \n"));

    window.BevelButton1_Action();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(window.DebStr()));
    window.BevelButton2_Action();
    EXPECT_TRUE(window.DebStr().empty());
    EXPECT_TRUE(shown().isEmpty());
    window.BevelButton1_Action();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(DebugWinTest, DirectPrintsBuildTheirLines)
{
    window.PrintS("x");
    window.PrintIL(5);
    window.PrintIL(5);
    EXPECT_EQ(shown(), QStringLiteral("x\n 5 5"));
    window.ClearD();
    window.PrintI(-3);
    window.PrintC(240, 7, 0);
    window.PrintX(Bytes{});
    window.PrintXL(kInquiry, 2);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("-3"));
    EXPECT_EQ(shown(), QStringLiteral("-3\nF0 7 0\n(0) \n(6) F0 7E \n"));
    EXPECT_TRUE(window.DebStr().empty());
}

TEST_F(DebugWinTest, TheLogStaysBoundedAndDropsWholeOldLines)
{
    const Bytes big = synthMessage(20000);
    const std::string line = *receivedSysexLine(big) + "\r\n";
    const std::size_t lines = DebugWin::kMaxLogBytes / line.size() + 10;
    for (std::size_t i = 0; i < lines; ++i)
        window.PrintSYX(big);
    EXPECT_LE(window.DebStr().size(), DebugWin::kMaxLogBytes);
    EXPECT_EQ(window.DebStr().size() % line.size(), 0u);
    EXPECT_EQ(window.DebStr().substr(0, line.size()), line);
    EXPECT_EQ(shown().size(), static_cast<qsizetype>(window.DebStr().size() / line.size() * (line.size() - 1)));
}

TEST_F(DebugWinTest, ResizingMovesOnlyTheTextAreasHeight)
{
    window.show();
    window.resize(300, 500);
    sim::drainEvents();
    EXPECT_EQ(window.Text1->geometry(), QRect(13, 8, 374, 480));
    EXPECT_EQ(window.BevelButton1->geometry(), QRect(405, 22, 60, 22));
    window.resize(900, 200);
    EXPECT_LE(window.width(), DebugWin::kWidth);
}

// While the window is open the engine logs what arrives and what leaves.
TEST_F(DebugWinTest, TheEngineLogsTrafficExactly)
{
    AppState state;
    EngineViews views;
    views.messageLog = &window;
    Engine engine(state, views);
    vxtest::FakeBackend backend;
    engine.setBackend(&backend);

    engine.midi().Poll();
    engine.SysexFilter(Bytes{0xF0, 0x7E, 0x00, 0x06});   // a reply in two pieces
    engine.SysexFilter(Bytes{0x02, 0x42, 0x18, 0x00, 0xF7});
    engine.SysexFilter(Bytes{0xB0, 0x20, 0x01});
    engine.SysexFilter(Bytes{0xF8});
    engine.midi().Send_PR(0xC0, 5);
    backend.failSends = true;
    engine.midi().Send_PR(0xC0, 6);   // did not leave: not logged
    EXPECT_EQ(window.DebStr(), "TRN (6) F0 7E 7F 6 1 F7 \r\n"
                               "REC (9) F0 7E 0 6 2 42 18 0 F7 \r\n"
                               "REC (3) B0 20 1 \n"
                               "TRN (2) C0 5    ***   5 \r\n");
}

} // namespace
} // namespace vx
