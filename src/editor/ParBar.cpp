#include "editor/ParBar.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "app/UiFonts.h"

namespace vx {

namespace {
constexpr const char* kCaptions[ParBar::kTabs] = {"PROGRAMS", "OSCILLATORS", "FILTER / AMP", "EG-1  EG-2",
                                                  "LFO",      "VIRTUAL PAR", "VOCODER",      "ARP / FX"};
} // namespace

const char* ParBar::caption(int tab)
{
    return tab >= 0 && tab < kTabs ? kCaptions[tab] : "";
}

ParBar::ParBar(std::function<void(std::int64_t, std::int64_t)> command, QWidget* parent)
    : QWidget(parent), m_command(std::move(command))
{
    setFocusPolicy(Qt::NoFocus);
    resize(930, kHeight);
    for (int i = 0; i < kTabs; ++i) {
        auto* tab = new QPushButton(QString::fromLatin1(kCaptions[i]), this);
        tab->setFocusPolicy(Qt::NoFocus);
        tab->setFont(systemFont(11));
        tab->setGeometry(i * kTabStep, 0, kTabWidth, kHeight);
        tab->setStyleSheet(QStringLiteral(
            "QPushButton { color: #000000; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #9aa6b4, "
            "stop:1 #6e7a88); border: 1px solid #2D8CBA; border-radius: 3px; padding: 0px; }"
            "QPushButton:pressed { background: #202020; color: #E0E0E0; border-color: #000000; }"));
        connect(tab, &QPushButton::clicked, this, [this, i] { Clicked(i); });
        m_tabs[static_cast<std::size_t>(i)] = tab;
    }
    m_scroller = new QScrollBar(Qt::Horizontal, this);
    m_scroller->setFocusPolicy(Qt::NoFocus);
    m_scroller->setRange(0, kTabs - 1);
    m_scroller->setPageStep(2);
    m_scroller->setSingleStep(1);
    m_scroller->setGeometry(kScrollerLeft, 0, 127, kHeight);
    connect(m_scroller, &QScrollBar::valueChanged, this, [this](int v) { HorScr_Changed(v); });
}

QAbstractButton* ParBar::BUT(std::int64_t index) const
{
    return index >= 0 && index < kTabs ? m_tabs[static_cast<std::size_t>(index)] : nullptr;
}

void ParBar::Clicked(std::int64_t tab)
{
    if (tab >= 0 && tab < kTabs && m_command)
        m_command(tab, kFirstCommand + tab);
}

void ParBar::storeValue(std::int64_t page)
{
    const QSignalBlocker quiet(m_scroller);
    m_scroller->setValue(static_cast<int>(std::clamp<std::int64_t>(page, 0, kTabs - 1)));
}

std::int64_t ParBar::value() const
{
    return m_scroller->value();
}

void ParBar::HorScr_Changed(int value)
{
    Clicked(value);
}

void ParBar::resizeEvent(QResizeEvent*)
{
    const int room = width() - kScrollerLeft;
    if (room > 16)
        m_scroller->resize(room, kHeight);
}

} // namespace vx
