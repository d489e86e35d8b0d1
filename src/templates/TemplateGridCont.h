#pragma once
// The owner-drawn list of a templates window: one row per template, five
// columns of text (and, in the timbre style, the two timbre pictures the
// owner draws), one selected row and a picture-drawn vertical scroll bar.
//
// Geometry (logical pixels, W x H the control's size): the rows area is
// W - 20 wide from x 0; every x beyond W - 20 belongs to the scroll bar,
// drawn 16 wide from x W - 16: top arrow y 0-15, track from y 16, H - 32
// high, with a 42-pixel thumb, bottom arrow from y H - 16. v = H / RowHeight
// whole rows fit; the bar shows when Rows - 1 >= v, and its largest position
// is then Rows - v + 1, so the last row can stand above one empty row.
//
// Styles (Set_Style): 0 Normal, 1 Arp, 2 Vocoder, 3 FX (20-pixel rows) and
// 4 Timbre (40-pixel rows). A selected row is filled with Color_BackSel and
// its texts are bold in Color_ForeSel, in every style, so the user always
// sees which template a send applies.
//
// A caption runs from its column's TextLefts to the next column that shows
// something in its row (a caption, or a timbre row's pictures), 4 pixels
// short of it; one too long for that room ends in "..." and the row's
// tooltip shows it whole.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

#include "controls/WheelSteps.h"

class QPainter;

namespace vx {

class ControlArt;

class TemplateGridCont : public QWidget {
    Q_OBJECT
public:
    static constexpr std::int64_t kBarStrip = 20;   // rows area ends this far from the right edge
    static constexpr std::int64_t kArrow = 16;
    static constexpr std::int64_t kThumb = 42;
    static constexpr std::int64_t kTimbreStyle = 4;
    static constexpr int kCaptionGap = 4;

    explicit TemplateGridCont(ControlArt& art, QWidget* parent = nullptr);

    // What a cell shows: its text, and pictures the owner draws into the row
    // (the painter's origin at the row's top-left corner). Unset: nothing.
    std::function<QString(std::int64_t row, std::int64_t column)> GetCaption;
    std::function<void(QPainter& g, std::int64_t row, std::int64_t column)> GetPicture;

    void Set_Style(std::int64_t style);
    // Shown (and repainted) while it has rows, hidden otherwise.
    void setVisible();
    using QWidget::setVisible;
    // Selects a row without raising ValueChanged.
    void ListIndex(std::int64_t i);
    void ResetTopIndex();
    // Moves the selection by d rows, raises ValueChanged, scrolls one row at most.
    void Increment(std::int64_t d);
    std::int64_t find_column(std::int64_t x) const;
    void reDraw() { update(); }

    // Scrolling.
    void setTopIndex(std::int64_t t);
    void SetPosition(std::int64_t p);
    void Increase(std::int64_t d);
    void SetMax();
    std::int64_t CalculateTop() const;
    // A press on the bar at y; true when it is on the thumb (a drag follows).
    bool Scroll_MouseDown(std::int64_t y);

    // The picture of one row, (W - 20) x RowHeight logical pixels at the
    // given device pixel ratio.
    QImage drawRow(std::int64_t row, qreal ratio = 1.0) const;

    // Whole rows that fit.
    std::int64_t visibleRows() const;

    // The font a caption of a column is drawn in, in a plain or selected row.
    QFont captionFont(std::int64_t column, bool selected) const;
    // The width a caption of the row may take (logical pixels).
    int captionRoom(std::int64_t row, std::int64_t column) const;
    // The caption as the row shows it: whole, or elided to its room.
    QString shownCaption(std::int64_t row, std::int64_t column) const;
    // The whole captions the row shows elided, one a line; empty when
    // every caption shows whole.
    QString cutCaptions(std::int64_t row) const;

    std::int64_t Rows = 0;
    std::int64_t RowHeight = 0;
    std::int64_t Row = -1;
    std::int64_t Cols = 0;
    std::array<std::int64_t, 6> ColWidth{};
    std::array<std::int64_t, 6> TextSizes{};
    std::array<std::int64_t, 6> TextTops{};
    std::array<std::int64_t, 6> TextLefts{};
    std::array<QColor, 6> Color_Fore{};
    std::array<QColor, 6> Color_ForeSel{};
    QColor Color_Back{0, 0, 0};
    QColor Color_BackSel{0, 0, 0};
    QColor Color_Grid{0, 0, 0};
    std::int64_t TopIndex = 0;
    std::int64_t Value = 0;
    std::int64_t Max = 100;
    std::int64_t LargeChange = 10;
    bool scrollVisible = false;
    std::int64_t Style = 0;
    // Half of the row the last selecting press hit: 1 right of TextLefts[3]
    // (a timbre row's B picture), else 0.
    std::int64_t TIMBR = 0;
    std::int64_t msX = 0;

signals:
    void ValueChanged(std::int64_t row);
    void Pop_Menu(std::int64_t row, std::int64_t column, std::int64_t x, std::int64_t y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void setStyleValues(std::int64_t rowHeight, const std::array<std::int64_t, 5>& widths,
                        const std::array<std::int64_t, 5>& sizes, const std::array<std::int64_t, 5>& lefts,
                        const std::array<std::int64_t, 5>& tops, const std::array<QRgb, 5>& fore,
                        const std::array<QRgb, 5>& foreSel);
    void paintRows(QPainter& g) const;
    void paintScroll(QPainter& g) const;
    // The step of the thumb per position (pixels), 0 without a range.
    double thumbStep() const;

    ControlArt& m_art;
    WheelSteps m_wheel;
    bool m_thumbDrag = false;
};

} // namespace vx
