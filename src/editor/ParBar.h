#pragma once
// The page tab bar above the editor's pages: eight tabs, one per page, and a
// scroller whose eight positions are the same pages. A tab does not show its
// page itself: it hands its command (1000 + page) to the command dispatcher,
// which arranges the page. Moving the scroller clicks the tab of its
// position. The page arrangement stores the page shown into the scroller's
// value without a repaint or an event, so the store never loops back here.
// No tab is ever drawn lit.

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

#include "params/Codes.h"

namespace vx {

class ControlArt;
class HorScrollClass;
class QvzBut;

class ParBar : public QWidget {
public:
    static constexpr int kTabs = 8;
    static constexpr int kTabWidth = 80;
    static constexpr int kTabStep = 82;
    static constexpr int kHeight = 15;
    static constexpr int kScrollerLeft = 656;
    static constexpr int kScrollerWidth = 127;
    static constexpr std::int64_t kFirstCommand = CommandCode::kFirstPage;

    // `command` runs a button command (control index, command code).
    ParBar(ControlArt& art, std::function<void(std::int64_t, std::int64_t)> command, QWidget* parent = nullptr);

    static const char* caption(int tab);

    QvzBut* BUT(std::int64_t index) const;
    HorScrollClass* HorScr() const { return m_scroller; }
    // The page shown, stored without a repaint or a change event.
    void storeValue(std::int64_t page);
    std::int64_t value() const;
    // The click of tab i, as the mouse or code makes it.
    void Clicked(std::int64_t tab);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void HorScr_Changed();

    std::function<void(std::int64_t, std::int64_t)> m_command;
    std::array<QvzBut*, kTabs> m_tabs{};
    HorScrollClass* m_scroller = nullptr;
};

} // namespace vx
