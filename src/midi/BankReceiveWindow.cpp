#include "midi/BankReceiveWindow.h"

#include "base/UiFonts.h"
#include "midi/EngineViews.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace vx {

namespace {

class ReceiveView : public BankReceiveView {
public:
    explicit ReceiveView(BankReceiveWindows& windows) : m_windows(windows) {}
    void setMaximum(std::int64_t maximum) override
    {
        if (M_REC* w = m_windows.window())
            w->PBar->setMaximum(static_cast<int>(std::clamp<std::int64_t>(maximum, 0, 1000)));
    }
    void setProgress(std::int64_t value) override
    {
        if (M_REC* w = m_windows.window())
            w->PBar->setValue(static_cast<int>(std::clamp<std::int64_t>(value, 0, w->PBar->maximum())));
    }
    void setStatus(const std::string& text) override
    {
        if (M_REC* w = m_windows.window())
            w->Stat->setText(QString::fromStdString(text));
    }
    void closeWindow() override
    {
        if (M_REC* w = m_windows.window())
            w->close();
    }

private:
    BankReceiveWindows& m_windows;
};

} // namespace

M_REC::M_REC(BankReceive& receive, QWidget* parent)
    : TransferWindow(QStringLiteral("Receive"),
                     {QSize(kWidth, kHeight), QRect(8, 2, 405, 20), QRect(13, 28, 395, 20), 128,
                      QRect(16, 46, 390, 20), QRect(217, 78, 86, 20), QRect(315, 78, 86, 20)},
                     parent)
    , m_receive(receive)
{
    SSPanel1 = new QLabel(QStringLiteral(":"), this);
    // As high as a line of its font, centred where the 13-pixel box was.
    SSPanel1->setGeometry(111, 79, 86, 16);
    SSPanel1->setFont(helveticaFont(12));
    SSPanel1->setWordWrap(true);

    connect(StartCom, &QPushButton::clicked, this, &M_REC::StartCom_Action);
}

M_REC::~M_REC()
{
    Event_Close();
}

void M_REC::ShowMe(std::int64_t kind)
{
    m_receive.choose(kind);
    Event_Activate();
    show();
    raise();
    activateWindow();
}

void M_REC::Event_Activate()
{
    const std::string caption = m_receive.caption();
    if (!caption.empty())
        SType->setText(QString::fromStdString(caption));
}

// Stays enabled during a receive: pressing it again asks for the first
// program again.
void M_REC::StartCom_Action()
{
    m_receive.start();
}

void M_REC::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Event_Activate();
}

void M_REC::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

// Close, the close box, Escape and the dispatcher all end here: no receive
// outlives the window (its slot then discards it, and the next use makes a
// fresh one).
void M_REC::done(int result)
{
    Event_Close();
    QDialog::done(result);
}

void M_REC::Event_Close()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    m_receive.cancel();
}

BankReceiveWindows::BankReceiveWindows(BankReceive& receive, QWidget* parent)
    : m_slot([&receive, parent] { return new vx::M_REC(receive, parent); })
    , m_view(std::make_unique<ReceiveView>(*this))
{
}

BankReceiveWindows::~BankReceiveWindows() = default;

vx::M_REC& BankReceiveWindows::M_REC()
{
    return m_slot.get();
}

} // namespace vx
