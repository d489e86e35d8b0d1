#pragma once
// The sysex log window: a text area to which the program appends texts,
// numbers and hexadecimal dumps of MIDI messages, a "Copy" button that puts
// the log of message lines on the clipboard and a "Clear" button.
//
// Two kinds of print. A direct print (Print, PrintI, PrintS, PrintIL,
// PrintC, PrintX, PrintXL) appends to what the text area shows. A message
// print (PrintXR, PrintSYX, PrintXS) adds one line to the log of message
// lines DebStr and then shows DebStr alone: whatever a direct print or the
// user put into the text area since is gone from it, and "Copy" never
// copies it. While the window is open it also logs, through MessageLog,
// every message the engine takes in and sends out.
//
// The log is bounded: past kMaxLogBytes its oldest lines give way, whole.
// Every byte a line shows is a byte of a real message.

#include "midi/EngineViews.h"

#include <QWidget>

#include <cstdint>
#include <span>
#include <string>

class QPlainTextEdit;
class QPushButton;

namespace vx {

class DebugWin : public QWidget, public MessageLog {
    Q_OBJECT
public:
    static constexpr int kWidth = 491;
    static constexpr int kHeight = 300;
    static constexpr std::size_t kMaxLogBytes = 1024 * 1024;

    explicit DebugWin(QWidget* parent = nullptr);
    ~DebugWin() override;

    // Direct prints.
    void Print(const std::string& text);     // also the window title
    void PrintI(std::int64_t n);             // also the window title
    void PrintS(const std::string& text);
    void PrintIL(std::int64_t n);            // " n", no line ending
    void PrintC(std::int64_t a, std::int64_t b, std::int64_t c);
    void PrintX(std::span<const std::uint8_t> bytes);
    void PrintXL(std::span<const std::uint8_t> bytes, std::int64_t count);
    // Message prints.
    void PrintXR(std::span<const std::uint8_t> message);
    void PrintSYX(std::span<const std::uint8_t> message);
    void PrintXS(std::span<const std::uint8_t> message);
    void ClearD();

    // MessageLog: an exclusive message whole, anything else as a received line.
    void received(std::span<const std::uint8_t> message) override;
    void sent(std::span<const std::uint8_t> message) override;

    // "Copy" and "Clear".
    void BevelButton1_Action();
    void BevelButton2_Action() { ClearD(); }

    const std::string& DebStr() const { return m_log; }
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* BevelButton1 = nullptr;
    QPushButton* BevelButton2 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void appendDirect(const QString& text);
    void addLogLine(const std::string& line);
    void showLog();

    std::string m_log;
    // True while the text area shows DebStr and nothing else, so a new line
    // can be appended instead of the whole log being set again.
    bool m_showsLog = true;
    bool m_ownChange = false;
};

} // namespace vx
