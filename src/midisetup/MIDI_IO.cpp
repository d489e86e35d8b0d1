#include "midisetup/MIDI_IO.h"

#include "base/UiFonts.h"
#include "controls/FixedLayout.h"
#include "controls/WholeTexts.h"
#include "midi/Engine.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiBackend.h"
#include "midi/PortSearch.h"
#include "state/MidiSettings.h"
#include "state/PortLists.h"
#include "state/SynthState.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace vx {

namespace {

constexpr const char* kConnectionNote =
    "To connect using Vortalux USB ports select Vortalux:SOUND for both MIDI in and MIDI out.\n"
    "\n"
    "For Vortalux data communication and control the following GLOBAL settings must be set and saved manually:";
constexpr const char* kFilterNote =
    "SYSEX FILTER - ENABLED.\n"
    "PROGRAM CHANGE FILTER - ENABLED.\n"
    "BANK CHANGE FILTER -ENABLED.\n"
    "CONTROL CHANGE FILTER - ENABLED.\n"
    "\n"
    "MIDI GLOBAL CHANNEL MUST BE MATCHED.\n\n";
constexpr const char* kProtectNote =
    "MEMORY PROTECT\n"
    "         To write and send programs the protection must be turned off.\n"
    "\n"
    "MIDI ROUTING :\n"
    "         If USB cable is used then USB or MIDI+USB must be \n"
    "         selected.\n\n";
constexpr const char* kEditNote =
    "For synchronized editing, switch the Vortalux to Edit Program mode \u2013 Press \"Page Up\" key.\n\n\n";
constexpr const char* kInterfacesNote =
    "Important: Some MIDI Interfaces require device connections in the Utilities/AudioMIDISetup";
constexpr const char* kDeviceUnknown = "Connected - Device Unknown";

constexpr int kPortRowHeight = 20;

// A note of several lines, 11 pixels high.
QLabel* makeNote(QWidget* parent, const char* text, const QRect& place, QRgb color)
{
    return vx::makeNote(parent, QString::fromUtf8(text), place, color);
}

// Port rows: black, the open port's row highlighted with its text in black,
// every other row's text pale blue.
class PortRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, selected ? QColor(MIDI_IO::kPortText) : QColor(Qt::black));
        painter->setPen(selected ? QColor(Qt::black) : QColor(MIDI_IO::kPortText));
        painter->setFont(option.font);
        const QRect text = option.rect.adjusted(4, 0, -2, 0);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                          option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, text.width()));
    }
};

QTableWidget* makePortList(QWidget* parent, const QRect& place)
{
    auto* list = new QTableWidget(0, 2, parent);
    list->setGeometry(place);
    list->setFont(systemFont(12));
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setDefaultSectionSize(kPortRowHeight);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->setColumnWidth(0, 20);
    list->setColumnWidth(1, 300);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setShowGrid(false);
    list->setFocusPolicy(Qt::NoFocus);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setDragEnabled(false);
    list->setItemDelegate(new PortRowDelegate(list));
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, Qt::black);
    list->setPalette(palette);
    return list;
}

void addPortRow(QTableWidget& list, std::int64_t number, const std::string& name)
{
    const int row = list.rowCount();
    list.insertRow(row);
    list.setItem(row, 0, new QTableWidgetItem(QString::number(number)));
    list.setItem(row, 1, new QTableWidgetItem(QString::fromStdString(name)));
}

// Marks row (none for a row outside the list) without raising the list's event.
void markRow(QTableWidget& list, std::int64_t row)
{
    const QSignalBlocker quiet(list);
    list.clearSelection();
    if (row >= 0 && row < list.rowCount())
        list.selectRow(static_cast<int>(row));
}

} // namespace

MIDI_IO::MIDI_IO(MidiSettings& ports, const PortLists& portLists, const SynthState& synth, Engine& engine,
                 ControlArt& art, PopupMenus* popups, QUrl helpPage, std::function<void(const QUrl&)> openPage,
                 QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint)
    , m_ports(ports)
    , m_portLists(portLists)
    , m_synth(synth)
    , m_engine(engine)
    , m_art(art)
    , m_helpPage(std::move(helpPage))
    , m_openPage(std::move(openPage))
{
    setWindowTitle(QStringLiteral("MIDI Setup"));
    setFixedSize(kWidth, kHeight);
    buildControls();
    MChannel->setPopupMenus(popups);

    TimerConn.setInterval(kBlinkMs);
    connect(&TimerConn, &QTimer::timeout, this, &MIDI_IO::TimerConn_Action);
    setBlinking(true);

    // Ports plugged in or out: the lists follow once the back end has taken
    // the change in.
    if (auto* osx = dynamic_cast<MIDI_OSX_Module*>(backend())) {
        connect(osx, &MIDI_OSX_Module::devicesChanged, this,
                [this] { QTimer::singleShot(0, this, &MIDI_IO::refreshPortLists); });
    }

    MIDIClock1->SetValue(m_ports.ClockOn);
    MChannel->SetChannel((m_synth.MIDI_CH & 0x0F) + 1);
    SetViews(0);
}

MIDI_IO::~MIDI_IO() = default;

void MIDI_IO::buildControls()
{
    const QRgb white = 0xFFFFFF;
    const QRgb pale = 0xE6E6FF;

    Welcl = makeButton(this, QStringLiteral("OK"), QRect(493, 428, 69, 20), 11, true);
    Gtt = makeButton(this, QStringLiteral("Poll"), QRect(394, 428, 69, 20), 11);
    Gtt->setToolTip(QStringLiteral("Request Vortalux Device ID"));

    StatVIP = makeNote(this, kConnectionNote, QRect(27, 214, 543, 59), white);
    // The filter note a little wider and taller, and the protection note clear of
    // the window edge, than the first layout drew them, so both read at 11 pixels.
    StaticText4 = makeNote(this, kFilterNote, QRect(17, 270, 262, 92), pale);
    StaticText5 = makeNote(this, kProtectNote, QRect(287, 261, 309, 99), pale);
    StaticText6 = makeNote(this, kEditNote, QRect(15, 369, 547, 19), white);

    cbk = makePortList(this, QRect(20, 70, 270, 100));
    StatC = makeLabel(this, QStringLiteral("-"), QRect(5, 3, 579, 18), 12, kNoteColor, Qt::AlignCenter);
    StatC->setText(QString::fromLatin1(kInterfacesNote));
    auto viewButton = [this](const QString& caption, int left) {
        auto* button = new MSButton(m_art, this);
        button->Style = 16;
        button->FontSize = 12;
        button->topOffset = 0;
        button->SetCaption(caption);
        button->setGeometry(left, 24, 198, 16);
        return button;
    };
    MSButton1 = viewButton(QStringLiteral("MIDI PORTS"), 1);
    MSButton2 = viewButton(QStringLiteral("MIDI IN - KEYBOARD CONTROLLER"), 202);
    const Qt::Alignment centred = Qt::AlignCenter;
    cbi_LB = makeLabel(this, QStringLiteral("MIDI IN PORT"), QRect(20, 44, 270, 20), 12, white, centred);
    cbo_LB = makeLabel(this, QStringLiteral("MIDI OUT PORT"), QRect(302, 44, 270, 20), 12, white, centred);
    cbk_LB = makeLabel(this, QStringLiteral("MIDI IN (Midi Controller) "), QRect(20, 44, 270, 20), 12, white, centred);
    MSButton3 = viewButton(QString(), 403);
    cbi = makePortList(this, QRect(20, 70, 270, 100));
    Cbo = makePortList(this, QRect(302, 70, 270, 100));
    MChannel = new MChannelClass(this);
    MChannel->move(152, 180);
    mSChanCap = makeLabel(this, QStringLiteral("MIDI Global Channel:"), QRect(27, 180, 122, 20), 12, white);
    ChKbd_LB = makeLabel(this, QStringLiteral("Activate MIDI Controller port"), QRect(380, 90, 213, 20), 12, white);
    MIDIClock1_LB =
        makeLabel(this, QStringLiteral("Enable MIDI Clock Thru to Midi Out"), QRect(380, 128, 213, 20), 12, white);
    ChKbd = new msCheckClass(m_art, this);
    ChKbd->move(350, 90);
    MIDIClock1 = new msCheckClass(m_art, this);
    MIDIClock1->move(350, 128);
    StatVIP11 = makeNote(this, "For mote information please visit:", QRect(15, 391, 187, 18), white);
    // The address on one line: a long one ends in "..." and shows whole in
    // the tooltip.
    StatVIP111 = makeLabel(this, QString(), QRect(214, 391, 281, 18), 11, white);
    QFont link = StatVIP111->font();
    link.setUnderline(true);
    StatVIP111->setFont(link);
    setWholeOrElided(*StatVIP111, m_helpPage.toString());
    StatVIP111->setCursor(Qt::PointingHandCursor);
    StatVIP111->installEventFilter(this);

    connect(Welcl, &QPushButton::clicked, this, &MIDI_IO::Welcl_Action);
    connect(Gtt, &QPushButton::clicked, this, &MIDI_IO::Gtt_Action);
    connect(cbk, &QTableWidget::itemSelectionChanged, this, &MIDI_IO::cbk_Change);
    connect(MSButton1, &MSButton::Changed, this, [this] { SetViews(0); });
    connect(MSButton2, &MSButton::Changed, this, [this] { SetViews(1); });
    connect(cbi, &QTableWidget::itemSelectionChanged, this, &MIDI_IO::cbi_Change);
    connect(Cbo, &QTableWidget::itemSelectionChanged, this, &MIDI_IO::Cbo_Change);
    connect(MChannel, &MChannelClass::Changed, this, &MIDI_IO::MChannel_Changed);
    connect(ChKbd, &msCheckClass::Clicked, this, &MIDI_IO::ChKbd_Clicked);
    connect(MIDIClock1, &msCheckClass::Clicked, this, &MIDI_IO::MIDIClock1_Clicked);
}

MidiBackend* MIDI_IO::backend() const
{
    return m_engine.midi().backend();
}

int MIDI_IO::selectedRow(const QTableWidget& list)
{
    const QList<QTableWidgetSelectionRange> ranges = list.selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.front().topRow();
}

// ---- Port lists ------------------------------------------------------------

void MIDI_IO::DisplayDevices()
{
    refreshPortLists();
    m_engine.midi().Poll();
}

void MIDI_IO::refreshPortLists()
{
    // Off-line (no MIDI service) there are no ports to list.
    if (MidiBackend* b = backend(); b && !b->isOffline())
        b->GetDeviceNames();
    fillLists();
    selectOpenPorts();
}

void MIDI_IO::fillLists()
{
    const QSignalBlocker quietK(cbk);
    const QSignalBlocker quietI(cbi);
    const QSignalBlocker quietO(Cbo);
    for (QTableWidget* list : {cbk, cbi, Cbo})
        list->setRowCount(0);
    const auto inputs = std::clamp<std::int64_t>(m_portLists.MIDIPORT_IN_COUNT, 0, m_portLists.MIDIPORT_IN_NAME.size() - 1);
    for (std::int64_t i = 1; i <= inputs; ++i) {
        addPortRow(*cbk, i, m_portLists.MIDIPORT_IN_NAME[static_cast<std::size_t>(i)]);
        addPortRow(*cbi, i, m_portLists.MIDIPORT_IN_NAME[static_cast<std::size_t>(i)]);
    }
    const auto outputs = std::clamp<std::int64_t>(m_portLists.MIDIPORT_OUT_COUNT, 0, m_portLists.MIDIPORT_OUT_NAME.size() - 1);
    for (std::int64_t j = 1; j <= outputs; ++j)
        addPortRow(*Cbo, j, m_portLists.MIDIPORT_OUT_NAME[static_cast<std::size_t>(j)]);
}

// The rows are found again by the names of the ports in use. A keyboard port
// the user switched off keeps its row marked, with the box off.
void MIDI_IO::selectOpenPorts()
{
    const std::int64_t keyboardRow = m_ports.MIDI_KBD_NUMBER;
    findSavedPorts(m_ports, m_portLists);
    const bool keyboardOpen = !m_ports.MIDI_KBD_STRING.empty() && m_ports.MIDI_KBD_NUMBER >= 0;
    if (m_ports.MIDI_KBD_STRING.empty())
        m_ports.MIDI_KBD_NUMBER = keyboardRow;
    markRow(*cbi, m_ports.MIDI_IN_NUMBER);
    markRow(*cbk, m_ports.MIDI_KBD_NUMBER);
    markRow(*Cbo, m_ports.MIDI_OUT_NUMBER);
    ChKbd->SetValue(keyboardOpen);
}

bool MIDI_IO::DeviceList_Changed() const
{
    const MidiBackend* b = backend();
    return b && b->DeviceListChanged();
}

// ---- Choices -----------------------------------------------------------------

void MIDI_IO::saveChoice()
{
    m_engine.ReadWrite_MIDI(true);
}

void MIDI_IO::cbi_Change()
{
    const int row = selectedRow(*cbi);
    MidiBackend* b = backend();
    if (row < 0 || !b)
        return;
    m_ports.MIDI_IN_NUMBER = row;
    // One port is never both the synthesizer input and the keyboard port.
    if (selectedRow(*cbk) == row && ChKbd->mValue) {
        ChKbd->SetValue(false);
        b->MIDI_KBD_DEACTIVATE();
        m_ports.MIDI_KBD_STRING.clear();
    }
    b->MIDI_IN_ACTIVATE();
    saveChoice();
    m_engine.midi().Poll();
}

void MIDI_IO::Cbo_Change()
{
    const int row = selectedRow(*Cbo);
    MidiBackend* b = backend();
    if (row < 0 || !b)
        return;
    m_ports.MIDI_OUT_NUMBER = row;
    b->MIDI_OUT_ACTIVATE();
    saveChoice();
    m_engine.midi().Poll();
}

void MIDI_IO::applyKeyboardChoice(MidiBackend& b, int row)
{
    // The box says whether the keyboard port at the list's row is open.
    if (ChKbd->mValue) {
        m_ports.MIDI_KBD_NUMBER = row;
        b.MIDI_KBD_ACTIVATE();
    } else {
        b.MIDI_KBD_DEACTIVATE();
        m_ports.MIDI_KBD_STRING.clear();
    }
    saveChoice();
}

void MIDI_IO::cbk_Change()
{
    const int row = selectedRow(*cbk);
    MidiBackend* b = backend();
    if (row < 0 || !b)
        return;
    if (row == selectedRow(*cbi)) {
        // The synthesizer input cannot be the keyboard port: refused, and
        // the list marks the keyboard row it had.
        markRow(*cbk, ChKbd->mValue ? m_ports.MIDI_KBD_NUMBER : -1);
        return;
    }
    applyKeyboardChoice(*b, row);
}

void MIDI_IO::ChKbd_Clicked()
{
    const int row = selectedRow(*cbk);
    MidiBackend* b = backend();
    // Nothing to open (no row, or the synthesizer input's row): the box goes off again.
    if (ChKbd->mValue && (row < 0 || row == selectedRow(*cbi) || !b)) {
        ChKbd->SetValue(false);
        return;
    }
    if (row < 0 || !b)
        return;
    applyKeyboardChoice(*b, row);
}

void MIDI_IO::MIDIClock1_Clicked()
{
    m_ports.ClockOn = MIDIClock1->mValue;
    saveChoice();
}

void MIDI_IO::MChannel_Changed(std::int64_t channel)
{
    m_engine.midi().SetMidiChan(channel);
}

void MIDI_IO::Welcl_Action()
{
    hide();
}

void MIDI_IO::Gtt_Action()
{
    m_engine.midi().Poll();
}

void MIDI_IO::StatVIP111_MouseDown()
{
    if (m_helpPage.isEmpty())
        return;
    if (m_openPage)
        m_openPage(m_helpPage);
    else
        QDesktopServices::openUrl(m_helpPage);
}

// ---- Status --------------------------------------------------------------------

void MIDI_IO::SetOffLine()
{
    StatC->setVisible(true);
    StatC->setText(QString::fromLatin1(kNotConnected));
    setTextColor(*StatC, kOffLineColor);
    StatC->setFont(systemFont(12, true));
    setBlinking(true);
}

void MIDI_IO::SetOnLine()
{
    StatC->setVisible(true);
    StatC->setText(QString::fromLatin1(kOnLine));
    setTextColor(*StatC, 0xFFFFFF);
    StatC->setFont(systemFont(12, false));
    setBlinking(false);
}

void MIDI_IO::setStatusText(const QString& text)
{
    StatC->setText(text);
}

// Off-line the status blinks, and the lists follow a change in the number of
// ports (asking again); any other text turns white and steady.
void MIDI_IO::TimerConn_Action()
{
    if (StatC->text().startsWith(QLatin1Char('N'))) {
        StatC->setVisible(!StatC->isVisible());
        if (DeviceList_Changed())
            DisplayDevices();
        return;
    }
    setTextColor(*StatC, 0xFFFFFF);
    StatC->setFont(systemFont(12, false));
    StatC->setVisible(true);
    setBlinking(false);
}

void MIDI_IO::setBlinking(bool on)
{
    m_blinkWhenShown = on;
    if (on && isVisible())
        TimerConn.start();
    else
        TimerConn.stop();
}

// ---- Views -----------------------------------------------------------------------

void MIDI_IO::SetViews(int type)
{
    const bool ports = type == 0;
    const bool keyboard = type == 1;
    for (QWidget* w : {static_cast<QWidget*>(cbi), static_cast<QWidget*>(Cbo), static_cast<QWidget*>(cbi_LB),
                       static_cast<QWidget*>(cbo_LB)})
        w->setVisible(ports);
    for (QWidget* w : {static_cast<QWidget*>(cbk), static_cast<QWidget*>(cbk_LB), static_cast<QWidget*>(ChKbd),
                       static_cast<QWidget*>(MIDIClock1), static_cast<QWidget*>(ChKbd_LB),
                       static_cast<QWidget*>(MIDIClock1_LB)})
        w->setVisible(keyboard);
}

void MIDI_IO::showSetup()
{
    m_shownJustNow.setRemainingTime(kBlinkMs);
    show();
    raise();
    activateWindow();
    DisplayDevices();
}

void MIDI_IO::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(kBackground));
}

void MIDI_IO::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_shownJustNow.hasExpired())
        DisplayDevices();
}

void MIDI_IO::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_blinkWhenShown)
        TimerConn.start();
}

void MIDI_IO::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Hidden (OK hides the window), the status wakes nothing; it blinks on
    // when the window shows again.
    TimerConn.stop();
}

void MIDI_IO::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    setBlinking(false);
}

bool MIDI_IO::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == StatVIP111 && event->type() == QEvent::MouseButtonPress)
        StatVIP111_MouseDown();
    return QWidget::eventFilter(watched, event);
}

// ---- The one window ------------------------------------------------------------------

MidiSetupWindows::MidiSetupWindows(MidiSettings& ports, PortLists& portLists, SynthState& synth, Engine& engine, Pictures& pictures, PopupMenus* popups,
                                   OpenFlag open, QUrl helpPage, std::function<void(const QUrl&)> openPage)
    : m_ports(ports), m_portLists(portLists), m_synth(synth), m_engine(engine), m_pictures(pictures), m_popups(popups), m_helpPage(std::move(helpPage)),
      m_openPage(std::move(openPage)),
      m_slot([this] {
          if (!m_art)
              m_art = std::make_unique<ControlArt>(m_pictures);
          return new vx::MIDI_IO(m_ports, m_portLists, m_synth, m_engine, *m_art, m_popups, m_helpPage,
                                 m_openPage);
      }, std::move(open))
{
    // OK only hides the window; it stays open until the user closes it.
    m_slot.hidingKeepsOpen();
}

MidiSetupWindows::~MidiSetupWindows() = default;

vx::MIDI_IO* MidiSetupWindows::window() const
{
    return m_slot.window();
}

vx::MIDI_IO& MidiSetupWindows::MIDI_IO()
{
    return m_slot.get();
}

void MidiSetupWindows::SetOnLine()
{
    if (vx::MIDI_IO* w = window())
        w->SetOnLine();
}

void MidiSetupWindows::SetOffLine()
{
    if (vx::MIDI_IO* w = window())
        w->SetOffLine();
}

void MidiSetupWindows::setStatusText(const std::string& text)
{
    if (vx::MIDI_IO* w = window())
        w->setStatusText(QString::fromStdString(text));
}

} // namespace vx
