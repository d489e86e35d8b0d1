#include "midi/BankReceiveWindow.h"

#include "app/AppState.h"
#include "midi/EngineViews.h"
#include "midi/SysexMessages.h"
#include "midi/VX_MIDI_Module.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace vx {

namespace {

QFont systemFont(int pixels, bool bold)
{
    QFont f = QApplication::font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QFont helvetica(int pixels)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    return f;
}

class ReceiveView : public BankReceiveView {
public:
    explicit ReceiveView(BankReceiveWindows& windows) : m_windows(windows) {}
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

M_REC::M_REC(AppState& app, VX_MIDI_Module& midi, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint)
    , m_app(app)
    , m_midi(midi)
{
    setWindowTitle(QStringLiteral("Receive"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(kWidth, kHeight);

    SType = new QLabel(QStringLiteral(":"), this);
    SType->setGeometry(8, 2, 405, 20);
    SType->setFont(systemFont(12, true));
    SType->setAlignment(Qt::AlignCenter);

    PBar = new QProgressBar(this);
    PBar->setGeometry(13, 28, 395, 20);
    PBar->setRange(0, 128);
    PBar->setValue(0);
    PBar->setTextVisible(false);

    Stat = new QLabel(QStringLiteral(":"), this);
    Stat->setGeometry(16, 46, 390, 20);
    Stat->setFont(helvetica(12));
    Stat->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    SSPanel1 = new QLabel(QStringLiteral(":"), this);
    SSPanel1->setGeometry(111, 81, 86, 13);
    SSPanel1->setFont(helvetica(12));
    SSPanel1->setWordWrap(true);

    PushButton1 = new QPushButton(QStringLiteral("Close"), this);
    PushButton1->setGeometry(217, 78, 86, 20);
    PushButton1->setFont(systemFont(11, false));
    PushButton1->setAutoDefault(false);

    StartCom = new QPushButton(QStringLiteral("Start"), this);
    StartCom->setGeometry(315, 78, 86, 20);
    StartCom->setFont(systemFont(11, false));
    StartCom->setDefault(true);

    connect(PushButton1, &QPushButton::clicked, this, &QDialog::close);
    connect(StartCom, &QPushButton::clicked, this, &M_REC::StartCom_Action);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(kWidth / 2, kHeight / 2));
    }
}

M_REC::~M_REC()
{
    Event_Close();
}

void M_REC::ShowMe(std::int64_t kind)
{
    m_app.Receive_TYPE = kind;
    Event_Activate();
    show();
    raise();
    activateWindow();
}

void M_REC::Event_Activate()
{
    if (m_app.Receive_TYPE == kReceiveAll)
        SType->setText(QStringLiteral("Receive All Data"));
    else if (m_app.Receive_TYPE == kReceiveUser)
        SType->setText(QStringLiteral("Receive User Data"));
}

// Stays enabled during a receive: pressing it again asks for the first
// program again.
void M_REC::StartCom_Action()
{
    Stat->setText(QStringLiteral("Check MIDI Communication"));
    m_app.Receive_ON = true;
    if (m_app.Receive_TYPE == kReceiveAll) {
        PBar->setMaximum(300);
        Stat->setText(QStringLiteral("Requesting Program Data"));
        m_midi.Send_REQUEST(sysex::kReqProgram, 0);
    } else if (m_app.Receive_TYPE == kReceiveUser) {
        PBar->setMaximum(100);
        Stat->setText(QStringLiteral("Requesting Program Data"));
        m_midi.Send_REQUEST(sysex::kReqProgram, 200);
    }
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
// outlives the window, and the next use makes a fresh one.
void M_REC::done(int result)
{
    Event_Close();
    QDialog::done(result);
}

void M_REC::Event_Close()
{
    if (m_closed)
        return;
    m_closed = true;
    m_app.Receive_ON = false;
    m_app.Receive_TYPE = 0;
    deleteLater();
}

BankReceiveWindows::BankReceiveWindows(AppState& app, VX_MIDI_Module& midi, QWidget* parent)
    : m_app(app)
    , m_midi(midi)
    , m_parent(parent)
    , m_view(std::make_unique<ReceiveView>(*this))
{
}

BankReceiveWindows::~BankReceiveWindows()
{
    delete m_window.data();
}

vx::M_REC& BankReceiveWindows::M_REC()
{
    if (!m_window)
        m_window = new vx::M_REC(m_app, m_midi, m_parent);
    return *m_window;
}

} // namespace vx
