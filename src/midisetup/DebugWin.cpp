#include "midisetup/DebugWin.h"

#include "base/UiFonts.h"
#include "midisetup/SysexLogText.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextCursor>

namespace vx {

namespace {

// The platform's line ending, and the one the message lines of exclusive
// and sent messages carry whatever the platform.
constexpr const char* kEol = "\n";
constexpr const char* kCrLf = "\r\n";

// The text area shows every line ending as one line break.
QString shown(const std::string& text)
{
    QString s = latin1Text(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

} // namespace

DebugWin::DebugWin(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(QStringLiteral("Debug"));
    resize(kWidth, kHeight);
    setMinimumSize(64, 64);
    setMaximumSize(kWidth, 32000);

    BevelButton1 = new QPushButton(QStringLiteral("Copy"), this);
    BevelButton1->setGeometry(405, 22, 60, 22);
    BevelButton1->setFont(systemFont(12));

    Text1 = new QPlainTextEdit(this);
    Text1->setGeometry(13, 8, 374, 280);
    Text1->setFont(systemFont(12));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setTabChangesFocus(true);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    BevelButton2 = new QPushButton(QStringLiteral("Clear"), this);
    BevelButton2->setGeometry(405, 56, 60, 22);
    BevelButton2->setFont(systemFont(12));

    connect(BevelButton1, &QPushButton::clicked, this, &DebugWin::BevelButton1_Action);
    connect(BevelButton2, &QPushButton::clicked, this, &DebugWin::BevelButton2_Action);
    // The user's typing is not part of the log.
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_ownChange)
            m_showsLog = false;
    });
}

DebugWin::~DebugWin() = default;

void DebugWin::appendDirect(const QString& text)
{
    m_ownChange = true;
    QTextCursor cursor(Text1->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    m_ownChange = false;
    m_showsLog = false;
}

void DebugWin::Print(const std::string& text)
{
    setWindowTitle(QString::fromStdString(text));
    PrintS(text);
}

void DebugWin::PrintI(std::int64_t n)
{
    Print(SysexLogText::decimal(n));
}

void DebugWin::PrintS(const std::string& text)
{
    appendDirect(QString::fromStdString(text) + QLatin1String(kEol));
}

void DebugWin::PrintIL(std::int64_t n)
{
    appendDirect(QLatin1Char(' ') + QString::fromStdString(SysexLogText::decimal(n)));
}

void DebugWin::PrintC(std::int64_t a, std::int64_t b, std::int64_t c)
{
    using SysexLogText::hex;
    appendDirect(QString::fromStdString(hex(a) + ' ' + hex(b) + ' ' + hex(c) + kEol));
}

void DebugWin::PrintX(std::span<const std::uint8_t> bytes)
{
    PrintXL(bytes, static_cast<std::int64_t>(bytes.size()));
}

void DebugWin::PrintXL(std::span<const std::uint8_t> bytes, std::int64_t count)
{
    appendDirect(shown(SysexLogText::lengthDump(bytes, count) + kCrLf));
}

void DebugWin::PrintXR(std::span<const std::uint8_t> message)
{
    if (const auto line = SysexLogText::receivedLine(message))
        addLogLine(*line + kEol);
}

void DebugWin::PrintSYX(std::span<const std::uint8_t> message)
{
    if (const auto line = SysexLogText::receivedSysexLine(message))
        addLogLine(*line + kCrLf);
}

void DebugWin::PrintXS(std::span<const std::uint8_t> message)
{
    if (const auto line = SysexLogText::sentLine(message))
        addLogLine(*line + kCrLf);
}

void DebugWin::received(std::span<const std::uint8_t> message)
{
    if (!message.empty() && message.front() == 0xF0)
        PrintSYX(message);
    else
        PrintXR(message);
}

void DebugWin::sent(std::span<const std::uint8_t> message)
{
    PrintXS(message);
}

// A full log gives up its oldest whole lines, down to three quarters of its
// bound, so the text area is set again only once in a while.
void DebugWin::addLogLine(const std::string& line)
{
    if (line.size() > kMaxLogBytes)
        return;
    m_log += line;
    if (m_log.size() > kMaxLogBytes) {
        const std::size_t keep = kMaxLogBytes / 4 * 3;
        std::size_t cut = m_log.size() - keep;
        cut = m_log.find('\n', cut - 1);
        m_log.erase(0, cut == std::string::npos ? m_log.size() : cut + 1);
        m_showsLog = false;
    }
    if (!m_showsLog) {
        showLog();
        return;
    }
    m_ownChange = true;
    QTextCursor cursor(Text1->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(shown(line));
    m_ownChange = false;
}

void DebugWin::showLog()
{
    m_ownChange = true;
    Text1->setPlainText(shown(m_log));
    m_ownChange = false;
    m_showsLog = true;
}

void DebugWin::ClearD()
{
    m_log.clear();
    showLog();
}

void DebugWin::BevelButton1_Action()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(latin1Text(m_log));
}

void DebugWin::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Text1->resize(Text1->width(), std::max(0, height() - 20));
}

} // namespace vx
