#pragma once
// The owner-drawn scroll bars: HorScrollClass (the editor's page bar, thumb
// 60 long) and LscrollClass (the exclusion grid and the morpher, thumb 42).
//
// Geometry, in pixels along the bar (L its length): 16-pixel end zones, the
// track between them (L - 32), a thumb of fixed length T. r = (L - 32 - T) /
// Max, held in single precision; the thumb starts at 16 + trunc(Value x r).
// A bar whose track is not longer than its thumb, or whose Max is 0 or less,
// keeps the thumb at the track's start and ignores drags.
//
// Mouse: a press in an end zone (as deep as the bar is broad) steps by 1 on
// a horizontal bar and by LargeChange on a vertical one; a press on the
// track before or after the thumb pages by LargeChange; a press on the thumb
// changes nothing and is followed by drags, which centre the thumb on the
// pointer. Other presses act once, with no repeat and no drag. The wheel
// (whole steps, vertical amount only, in either orientation) steps by 1:
// back for scrolling down, on for scrolling up.
//
// Value moves only through SetPosition, which clamps into 0..Max and raises
// Changed once per real change; a bound list (LSB) then follows it and sets
// Max, the bar's visibility and height from its rows. Horizontal bars show
// the owner's GetCaption text centred on the thumb.

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "controls/ControlArt.h"
#include "controls/WheelSteps.h"

namespace vx {

// A list a scroll bar drives: rows, visible height and the first row shown.
class ScrollableList {
public:
    virtual ~ScrollableList() = default;
    virtual std::int64_t ListCount() const = 0;
    virtual std::int64_t listHeight() const = 0;
    virtual std::int64_t DefaultRowHeight() const = 0;
    virtual void setScrollPosition(std::int64_t firstRow) = 0;
};

class ScrollBarBase : public QWidget {
    Q_OBJECT
public:
    std::int64_t Value = 0;
    std::int64_t Max = 100;
    std::int64_t Orient = 0; // 0 vertical, other horizontal
    ScrollableList* LSB = nullptr; // must outlive the bar, or be cleared first
    std::int64_t LargeChange = 10;
    // The text drawn on the thumb of a horizontal bar; empty without one.
    std::function<QString()> GetCaption;

    bool horizontal() const { return Orient != 0; }
    // Bar length along its direction and breadth across it.
    std::int64_t length() const { return horizontal() ? width() : height(); }
    std::int64_t breadth() const { return horizontal() ? height() : width(); }
    // Pixels per step in single precision; 0 when the thumb cannot move.
    float ratio() const;
    // Thumb start in bar coordinates.
    std::int64_t CalculateTop() const;
    // Thumb offset within the track.
    std::int64_t thumbOffset() const;

    // The mouse logic in bar pixels (Qt handlers call these).
    bool Mouse_Down(std::int64_t x, std::int64_t y);
    void Mouse_Drag(std::int64_t x, std::int64_t y);
    // Vertical delta positive for scrolling down; answers false.
    bool Mouse_Wheel(std::int64_t deltaX, std::int64_t deltaY);
    void reDraw(bool erase = false);

    const int thumbLength;

signals:
    void Changed();

protected:
    ScrollBarBase(ControlArt& art, int thumb, QWidget* parent);

    // Moves to v (clamped), with the class's repaint order.
    virtual void moveTo(std::int64_t v) = 0;
    // Recomputes from the list as a press does.
    virtual void maxForPress() = 0;
    // Track length drawn (lower limits differ by class).
    virtual std::int64_t trackDrawn() const = 0;
    virtual void paintHorizontalEnds(QPainter& g) = 0;
    virtual void paintHorizontalThumb(QPainter& g, qreal x) = 0;

    // Shared steps of SetPosition and SetMax; false when nothing changed.
    bool storePosition(std::int64_t v);
    void followList();
    void maxFromList();
    void Increase(std::int64_t d);

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    ControlArt& m_art;

private:
    bool m_dragging = false;
    WheelSteps m_wheel;
};

class HorScrollClass : public ScrollBarBase {
    Q_OBJECT
public:
    static constexpr int kThumb = 60;
    explicit HorScrollClass(ControlArt& art, QWidget* parent = nullptr);

    // Clamps, repaints, raises Changed, then moves a bound list.
    void SetPosition(std::int64_t value);
    // From the bound list; always repaints.
    void SetMax();

protected:
    void moveTo(std::int64_t v) override { SetPosition(v); }
    void maxForPress() override { SetMax(); }
    std::int64_t trackDrawn() const override;
    void paintHorizontalEnds(QPainter& g) override;
    void paintHorizontalThumb(QPainter& g, qreal x) override;
};

class LscrollClass : public ScrollBarBase {
    Q_OBJECT
public:
    static constexpr int kThumb = 42;
    explicit LscrollClass(ControlArt& art, QWidget* parent = nullptr);

    // Clamps, raises Changed, moves a bound list, then repaints when asked.
    void SetPosition(std::int64_t value, bool redraw);
    // From the bound list; repaints when asked.
    void SetMax(bool redraw);

protected:
    void moveTo(std::int64_t v) override { SetPosition(v, true); }
    void maxForPress() override { SetMax(true); }
    std::int64_t trackDrawn() const override;
    void paintHorizontalEnds(QPainter& g) override;
    void paintHorizontalThumb(QPainter& g, qreal x) override;
};

} // namespace vx
