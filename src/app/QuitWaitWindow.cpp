#include "app/QuitWaitWindow.h"

#include "base/UiFonts.h"
#include "midi/DUMP_Class.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace vx {

QuitWaitWindow::QuitWaitWindow(QWidget* parent)
    : TransferWindow(QStringLiteral("Exit"),
                     {QSize(kWidth, kHeight), QRect(15, 4, 395, 25), QRect(15, 32, 395, 20), 1,
                      QRect(15, 52, 395, 17), QRect(216, 78, 86, 20), QRect(313, 78, 86, 20)},
                     parent)
{
    SType->setText(QStringLiteral("Writing to the synthesizer, then exiting"));
    PushButton1->setText(QStringLiteral("Cancel"));
    StartCom->setText(QStringLiteral("Exit Now"));
}

QuitWaitWindows::QuitWaitWindows(DUMP_Class& queue, Actions actions)
    : m_queue(queue), m_actions(std::move(actions)), m_slot([] { return new QuitWaitWindow; })
{
    m_slot.onOpened([this](QWidget& w) {
        auto& window = static_cast<QuitWaitWindow&>(w);
        QObject::connect(window.StartCom, &QPushButton::clicked, &window, [this] {
            if (m_actions.exitNow)
                m_actions.exitNow();
        });
    });
    m_slot.onClosed([this] {
        if (m_actions.cancelled)
            m_actions.cancelled();
    });
    m_queue.setDumpSent([this](const std::string& status) { showSent(status); });
}

QuitWaitWindows::~QuitWaitWindows()
{
    // The queue is the engine's and outlives the window.
    m_queue.setDumpSent({});
}

void QuitWaitWindows::show()
{
    m_total = m_queue.inLine().size();
    QuitWaitWindow& w = m_slot.show();
    w.PBar->setMaximum(static_cast<int>(std::max<std::size_t>(m_total, 1)));
    w.PBar->setValue(0);
    w.Stat->setText(QStringLiteral("Programs still to write: %1").arg(m_total));
}

void QuitWaitWindows::close()
{
    if (QuitWaitWindow* w = m_slot.window())
        w->close();
}

void QuitWaitWindows::showSent(const std::string& status)
{
    QuitWaitWindow* w = m_slot.window();
    if (!w)
        return;
    // Writes started while waiting are waited for too.
    const std::size_t left = m_queue.inLine().size();
    m_total = std::max(m_total, left);
    w->PBar->setMaximum(static_cast<int>(std::max<std::size_t>(m_total, 1)));
    w->PBar->setValue(static_cast<int>(m_total - left));
    // The name comes straight from the program record: its bytes are shown as Latin-1.
    w->Stat->setText(latin1Text(status));
}

} // namespace vx
