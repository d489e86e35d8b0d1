#include "controls/PrefWin.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "base/UiFonts.h"
#include "controls/FixedLayout.h"

namespace vx {

namespace {

QComboBox* makeBox(QWidget* parent, const QRect& place, const QStringList& items)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->addItems(items);
    box->setCurrentIndex(0);
    box->setGeometry(place);
    // The choices a size smaller than the labels: "Scroll Down to Increase
    // values" is wider than a 202-pixel box holds at 12.
    box->setFont(systemFont(11));
    // Long item texts show from their first letter.
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] { box->lineEdit()->setCursorPosition(0); });
    box->lineEdit()->setCursorPosition(0);
    return box;
}

} // namespace

PrefWin::PrefWin(std::span<std::int64_t> prefControl, std::function<void()> writePrefs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_pref(prefControl), m_writePrefs(std::move(writePrefs))
{
    setObjectName(QStringLiteral("PrefWin"));
    setWindowTitle(QStringLiteral("Preferences"));
    setFixedSize(kWidth, kHeight);
    setFont(systemFont(12));

    TabPanel1 = new QTabWidget(this);
    TabPanel1->setGeometry(20, 14, 452, 269);
    auto* tab = new QWidget;
    TabPanel1->addTab(tab, QStringLiteral("Editor Controls"));
    // Tab contents are placed in window coordinates; the page starts below the tab bar.
    const QPoint origin = QPoint(20, 14) + QPoint(0, TabPanel1->tabBar()->sizeHint().height());
    auto onTab = [&](int left, int top, int width, int height) {
        return QRect(QPoint(left, top) - origin, QSize(width, height));
    };

    ST[0] = makeLabel(tab, QStringLiteral("Mouse wheel value adjustment:"), onTab(43, 79, 201, 20), 12, std::nullopt,
                      Qt::AlignLeft | Qt::AlignVCenter);
    ECcom[0] = makeBox(tab, onTab(256, 79, 202, 20),
                       {QStringLiteral("Scroll Down to Increase values"), QStringLiteral("Scroll Up to Increase values")});
    ST[1] = makeLabel(tab, QStringLiteral("Knob value adjustments"), onTab(43, 111, 201, 20), 12, std::nullopt,
                      Qt::AlignLeft | Qt::AlignVCenter);
    ECcom[1] = makeBox(tab, onTab(256, 111, 202, 20),
                       {QStringLiteral("Circular motion"), QStringLiteral("Linear - vertical motion"),
                        QStringLiteral("Linear -vertical/horizontal")});
    PushButton1 = makeButton(this, QStringLiteral("OK"), QRect(361, 284, 80, 22), 12);
    // The sequencer box stands beyond the window's right edge: the user never
    // sees it, but it is shown and stored like the others.
    ECcom[2] = makeBox(this, QRect(545, 32, 202, 20),
                       {QStringLiteral("Use MIDI song START/STOP commands"), QStringLiteral("Use SYSEX commands")});

    for (int i = 0; i < 3; ++i)
        connect(ECcom[static_cast<std::size_t>(i)], &QComboBox::currentIndexChanged, this,
                [this, i] { ECcom_Change(i); });
    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);
    showValues();
}

void PrefWin::showValues()
{
    if (m_pref.size() < 3)
        return;
    // Showing is not choosing: a stored value is shown as it is, never
    // rewritten by the box it lands in.
    m_showing = true;
    ECcom[0]->setCurrentIndex(m_pref[0] == 1 ? 0 : 1);
    for (std::size_t i = 1; i < 3; ++i) {
        const std::int64_t v = m_pref[i];
        ECcom[i]->setCurrentIndex(v >= 0 && v < ECcom[i]->count() ? static_cast<int>(v) : -1);
    }
    m_showing = false;
}

void PrefWin::ECcom_Change(int box)
{
    if (m_showing || box < 0 || box > 2 || m_pref.size() < 3)
        return;
    const int n = ECcom[static_cast<std::size_t>(box)]->currentIndex();
    if (n < 0)
        return;
    m_pref[static_cast<std::size_t>(box)] = box == 0 ? (n == 0 ? 1 : -1) : n;
}

bool PrefWin::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        showValues();
    return QWidget::event(event);
}

void PrefWin::closeEvent(QCloseEvent* event)
{
    if (m_writePrefs)
        m_writePrefs();
    QWidget::closeEvent(event);
}

} // namespace vx
