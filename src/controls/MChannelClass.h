#pragma once
// The MIDI channel chooser: 110 x 18, the choice as text on a black field
// with a light frame and a down arrow. A press pops up "All Channels" and
// "Channel 1" .. "Channel 16" at the pointer, through the pop-up menus the
// owner gives it (none given: nothing pops up); a choice raises Changed(0 for
// all, 1-16) and then shows it. SetChannel shows a channel from code (at
// once, no event, no range check).

#include <QString>
#include <QWidget>

#include <cstdint>

#include "base/Dialogs.h"

namespace vx {

class MChannelClass : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 110;
    static constexpr int kHeight = 18;

    explicit MChannelClass(QWidget* parent = nullptr);

    void SetChannel(std::int64_t channel);
    // Shows the menu and carries out the choice.
    void PopChan();
    // The 9 x 5 down arrow with its top-left at (x, y), in the pen's colour.
    static void DrawArrDown(QPainter& g, int x, int y);
    void reDraw() { update(); }
    void setPopupMenus(PopupMenus* popups) { m_popups = popups; }

    QString Cap;

signals:
    void OpenMe();
    void Changed(std::int64_t channel);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    PopupMenus* m_popups = nullptr;
    bool m_opened = false;
};

} // namespace vx
