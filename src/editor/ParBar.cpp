#include "editor/ParBar.h"

#include <algorithm>

#include "controls/QvzBut.h"
#include "controls/ScrollBars.h"

namespace vx {

namespace {
constexpr const char* kCaptions[ParBar::kTabs] = {"PROGRAMS", "OSCILLATORS", "FILTER / AMP", "EG-1  EG-2",
                                                  "LFO",      "VIRTUAL PAR", "VOCODER",      "ARP / FX"};
} // namespace

const char* ParBar::caption(int tab)
{
    return tab >= 0 && tab < kTabs ? kCaptions[tab] : "";
}

ParBar::ParBar(ControlArt& art, std::function<void(std::int64_t, std::int64_t)> command, QWidget* parent)
    : QWidget(parent), m_command(std::move(command))
{
    // No face of its own: the window's band shows between the tabs.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(930, kHeight);
    for (int i = 0; i < kTabs; ++i) {
        auto* tab = new QvzBut(art, this);
        tab->ControlIndex = i;
        tab->setBounds(i * kTabStep, 0, kTabWidth, kHeight);
        tab->setFocusPolicy(Qt::NoFocus);
        tab->SetMe(QString(), kFirstCommand + i, QvzBut::kStyleSlices);
        tab->SetCaption(QString::fromLatin1(kCaptions[i]));
        tab->fitCaption();
        tab->setCommandSink([this](std::int64_t index, std::int64_t code, std::int64_t, std::int64_t) {
            if (m_command)
                m_command(index, code);
        });
        m_tabs[static_cast<std::size_t>(i)] = tab;
    }
    m_scroller = new HorScrollClass(art, this);
    m_scroller->Orient = 1;
    m_scroller->Max = kTabs - 1;
    m_scroller->LargeChange = 2;
    m_scroller->Value = 0;
    m_scroller->setFocusPolicy(Qt::NoFocus);
    m_scroller->setGeometry(kScrollerLeft, 0, kScrollerWidth, kHeight);
    connect(m_scroller, &HorScrollClass::Changed, this, [this] { HorScr_Changed(); });
}

QvzBut* ParBar::BUT(std::int64_t index) const
{
    return index >= 0 && index < kTabs ? m_tabs[static_cast<std::size_t>(index)] : nullptr;
}

void ParBar::Clicked(std::int64_t tab)
{
    if (QvzBut* button = BUT(tab))
        button->Clicked();
}

void ParBar::storeValue(std::int64_t page)
{
    // A plain store: the thumb shows it at the scroller's next repaint.
    m_scroller->Value = std::clamp<std::int64_t>(page, 0, kTabs - 1);
}

std::int64_t ParBar::value() const
{
    return m_scroller->Value;
}

void ParBar::HorScr_Changed()
{
    Clicked(m_scroller->Value);
}

void ParBar::resizeEvent(QResizeEvent*)
{
    const int room = width() - kScrollerLeft;
    if (room > 16)
        m_scroller->resize(room, kHeight);
}

} // namespace vx
