#include "midisetup/StatWin.h"

#include "base/UiFonts.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace vx {

StatWin::StatWin(std::function<void(const QString&)> keyHandler, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint)
    , m_keyHandler(std::move(keyHandler))
{
    setWindowTitle(QString());
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);

    Timer1.setSingleShot(true);
    Timer1.setInterval(kShowMs);
    connect(&Timer1, &QTimer::timeout, this, &QWidget::close);

    Stat = new QLabel(QStringLiteral("Label:"), this);
    Stat->setGeometry(15, 1, 240, 20);
    Stat->setFont(systemFont(12, true));
    Stat->setAlignment(Qt::AlignCenter);
    QPalette palette = Stat->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    Stat->setPalette(palette);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void StatWin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(kBackground));
}

void StatWin::keyPressEvent(QKeyEvent* event)
{
    if (m_keyHandler && !event->text().isEmpty())
        m_keyHandler(event->text());
    // Not taken: the key goes on as if the window were not there.
    event->ignore();
}

bool StatWin::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        setFocus(Qt::ActiveWindowFocusReason);
    return QWidget::event(event);
}

StatusFlashWindows::StatusFlashWindows(std::function<void(const QString&)> keyHandler)
    : m_keyHandler(std::move(keyHandler))
    , m_slot([this] { return new vx::StatWin(m_keyHandler); })
{
}

StatusFlashWindows::~StatusFlashWindows() = default;

void StatusFlashWindows::flash(const QString& text)
{
    vx::StatWin& window = m_slot.get();
    window.Stat->setText(text);
    window.Timer1.stop();
    window.Timer1.start();
    window.show();
}

} // namespace vx
