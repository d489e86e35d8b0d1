#include "templates/TemplateGridCont.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "base/UiFonts.h"
#include "controls/ControlArt.h"
#include "controls/PaintBlit.h"
#include "controls/WholeTexts.h"

namespace vx {

namespace {

// Colours of the scroll track behind the thumb.
constexpr QRgb kGridTrackFill = 0x454545;
constexpr QRgb kGridTrackFrame = 0x858585;

} // namespace

TemplateGridCont::TemplateGridCont(ControlArt& art, QWidget* parent) : QWidget(parent), m_art(art)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void TemplateGridCont::setStyleValues(std::int64_t rowHeight, const std::array<std::int64_t, 5>& widths,
                                      const std::array<std::int64_t, 5>& sizes,
                                      const std::array<std::int64_t, 5>& lefts,
                                      const std::array<std::int64_t, 5>& tops, const std::array<QRgb, 5>& fore,
                                      const std::array<QRgb, 5>& foreSel)
{
    Cols = 4;
    Rows = 0;
    RowHeight = rowHeight;
    for (std::size_t c = 0; c < 5; ++c) {
        ColWidth[c] = widths[c];
        TextSizes[c] = sizes[c];
        TextLefts[c] = lefts[c];
        TextTops[c] = tops[c];
        Color_Fore[c] = QColor::fromRgb(fore[c]);
        Color_ForeSel[c] = QColor::fromRgb(foreSel[c]);
    }
    Color_Back = QColor::fromRgb(0x000000);
    Color_BackSel = QColor::fromRgb(0x4E4E4E);
    Color_Grid = QColor::fromRgb(0x7C7C7C);
}

void TemplateGridCont::Set_Style(std::int64_t style)
{
    Style = style;
    constexpr std::array<std::int64_t, 5> widths{40, 140, 140, 20, 20};
    if (style >= 0 && style <= 3) {
        // Normal, Arp, Vocoder and FX rows are alike: number and name.
        setStyleValues(20, widths, {12, 12, 11, 10, 10}, {6, 60, 100, 180, 180}, {13, 13, 41, 17, 32},
                       {0xEFEFEF, 0xEFEFEF, 0x61D0DA, 0xF0D6B3, 0xF0D6B3},
                       {0xFFFFFF, 0xFFFFFF, 0x61D0DA, 0xFFFFFF, 0xFFFFFF});
    } else if (style == 4) {
        // Timbre rows: number, name and the owner's A and B pictures at
        // (160, 10) and (230, 10).
        setStyleValues(40, widths, {12, 12, 10, 10, 10}, {6, 40, 160, 230, 180}, {20, 20, 10, 10, 32},
                       {0xEFEFEF, 0xEFEFEF, 0x5BAEDF, 0x5BAEDF, 0xF0D6B3},
                       {0xFFFFFF, 0xFFFFFF, 0x5BAEDF, 0x5BAEDF, 0xFFFFFF});
    }
}

void TemplateGridCont::setVisible()
{
    if (Rows > 0) {
        QWidget::setVisible(true);
        update();
    } else {
        QWidget::setVisible(false);
    }
}

void TemplateGridCont::ListIndex(std::int64_t i)
{
    Row = i > Rows - 1 ? Rows - 1 : (i < 0 ? -1 : i);
    update();
}

void TemplateGridCont::ResetTopIndex()
{
    Row = -1;
    TopIndex = 0;
    Value = 0;
    SetMax();
    update();
}

std::int64_t TemplateGridCont::visibleRows() const
{
    return RowHeight > 0 ? static_cast<std::int64_t>(height()) / RowHeight : 0;
}

void TemplateGridCont::SetMax()
{
    const std::int64_t v = visibleRows();
    Max = Rows - 1;
    if (Max < v) {
        scrollVisible = false;
        return;
    }
    scrollVisible = true;
    Max = Rows - v + 1;
}

void TemplateGridCont::SetPosition(std::int64_t p)
{
    if (p == Value)
        return;
    p = std::clamp<std::int64_t>(p, 0, std::max<std::int64_t>(Max, 0));
    if (p == Value)
        return;
    Value = p;
    SetMax();
    TopIndex = Value;
    update();
}

void TemplateGridCont::Increase(std::int64_t d)
{
    SetPosition(std::clamp<std::int64_t>(Value + d, 0, std::max<std::int64_t>(Max, 0)));
}

void TemplateGridCont::setTopIndex(std::int64_t t)
{
    const std::int64_t v = visibleRows();
    if (Rows < v || t < 0)
        TopIndex = 0;
    else
        TopIndex = std::min(t, Rows - v + 1);
    SetMax();
    update();
}

double TemplateGridCont::thumbStep() const
{
    if (Max <= 0)
        return 0.0;
    return static_cast<double>(static_cast<float>(double(height() - (2 * kArrow + kThumb)) / double(Max)));
}

std::int64_t TemplateGridCont::CalculateTop() const
{
    return static_cast<std::int64_t>(std::trunc(double(Value) * thumbStep()));
}

bool TemplateGridCont::Scroll_MouseDown(std::int64_t y)
{
    if (!scrollVisible)
        return false;
    SetMax();
    const std::int64_t t = CalculateTop();
    if (y < kArrow)
        Increase(-LargeChange);
    else if (y > height() - kArrow)
        Increase(LargeChange);
    else if (y < kArrow + t)
        Increase(-10);
    else if (y <= kArrow + t + kThumb)
        return true;
    else
        Increase(10);
    return false;
}

void TemplateGridCont::Increment(std::int64_t d)
{
    std::int64_t n = Row + d;
    if (n < 0)
        n = 0;
    if (n > Rows - 1)
        n = Rows - 1;
    if (n == Row || n < 0)
        return;
    Row = n;
    emit ValueChanged(n);
    if (d < 0) {
        if (n < TopIndex && TopIndex > 0)
            SetPosition(TopIndex - 1);
    } else if (d > 0) {
        const std::int64_t last = visibleRows() - 1;
        if ((n - TopIndex > last || n < TopIndex) && TopIndex + 1 < Max)
            SetPosition(TopIndex + 1);
    }
    update();
}

std::int64_t TemplateGridCont::find_column(std::int64_t x) const
{
    std::int64_t sum = 0;
    for (std::int64_t c = 0; c <= Cols && c < 6; ++c) {
        sum += ColWidth[static_cast<std::size_t>(c)];
        if (x < sum)
            return c;
    }
    return Cols;
}

QFont TemplateGridCont::captionFont(std::int64_t column, bool selected) const
{
    return systemFont(int(TextSizes[static_cast<std::size_t>(column)]), selected);
}

int TemplateGridCont::captionRoom(std::int64_t row, std::int64_t column) const
{
    const std::int64_t left = TextLefts[static_cast<std::size_t>(column)];
    std::int64_t right = width() - kBarStrip;
    for (std::int64_t c = 0; c <= Cols && c < 6; ++c) {
        const std::int64_t at = TextLefts[static_cast<std::size_t>(c)];
        if (c == column || at <= left || at >= right)
            continue;
        const bool picture = Style == kTimbreStyle && (c == 2 || c == 3);
        if (picture || (GetCaption && !GetCaption(row, c).isEmpty()))
            right = at;
    }
    return int(std::max<std::int64_t>(0, right - left - kCaptionGap));
}

QString TemplateGridCont::shownCaption(std::int64_t row, std::int64_t column) const
{
    QString text = GetCaption ? GetCaption(row, column) : QString();
    // Names are padded with spaces to their length; the padding takes no room.
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    if (text.isEmpty())
        return text;
    return elidedToWidth(captionFont(column, row == Row), text, captionRoom(row, column));
}

QString TemplateGridCont::cutCaptions(std::int64_t row) const
{
    QStringList cut;
    for (std::int64_t c = 0; c <= Cols && c < 6; ++c) {
        // Captions are Latin-1: only an elided one ends in the ellipsis.
        if (shownCaption(row, c).endsWith(QChar(0x2026)))
            cut << GetCaption(row, c).trimmed();
    }
    return cut.join(QLatin1Char('\n'));
}

QImage TemplateGridCont::drawRow(std::int64_t row, qreal ratio) const
{
    const int w = std::max(0, width() - int(kBarStrip));
    const int h = int(std::max<std::int64_t>(RowHeight, 0));
    QImage picture(QSize(w, h) * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    if (picture.isNull())
        return picture;
    QPainter g(&picture);
    const bool selected = row == Row && row >= 0 && row < Rows;
    if (selected)
        g.fillRect(QRectF(0, 0, w, h), Color_BackSel);
    else {
        const QImage& back = m_art.picture(PictureId::Plistrow, ratio);
        const qreal scale = back.devicePixelRatio();
        g.setRenderHint(QPainter::SmoothPixmapTransform, true);
        g.drawImage(QRectF(0, 0, w, h), back, QRectF(0, 0, 208 * scale, 45 * scale));
    }
    if (row > Rows - 1)
        return picture;
    for (std::int64_t c = 0; c <= Cols && c < 6; ++c) {
        const auto i = static_cast<std::size_t>(c);
        g.setFont(captionFont(c, selected));
        g.setPen(selected ? Color_ForeSel[i] : Color_Fore[i]);
        if (GetCaption) {
            const QString text = shownCaption(row, c);
            if (!text.isEmpty())
                g.drawText(QPointF(paintPx(TextLefts[i]), paintPx(TextTops[i])), text);
        }
        if (GetPicture)
            GetPicture(g, row, c);
    }
    g.setPen(Color_Grid);
    g.drawLine(QPointF(0, h - 0.5), QPointF(w, h - 0.5));
    return picture;
}

void TemplateGridCont::paintRows(QPainter& g) const
{
    const qreal ratio = paintRatio(g);
    const std::int64_t w = width() - kBarStrip;
    const std::int64_t h = height();
    std::int64_t y = 0;
    if (RowHeight > 0) {
        const std::int64_t last = std::min(Rows - 1, TopIndex + visibleRows());
        for (std::int64_t row = std::max<std::int64_t>(TopIndex, 0); row <= last; ++row) {
            drawPicture(g, 0, paintPx(y), drawRow(row, ratio));
            y += RowHeight;
        }
    }
    if (y < h)
        g.fillRect(QRectF(0, paintPx(y), paintPx(w), paintPx(h - y)), Color_Back);
    g.setPen(Color_Grid);
    g.drawRect(QRectF(0.5, 0.5, paintPx(w) - 1, paintPx(h) - 1));
}

void TemplateGridCont::paintScroll(QPainter& g) const
{
    const qreal ratio = paintRatio(g);
    const qreal x = paintPx(width() - kArrow);
    const qreal track = paintPx(height() - 2 * kArrow);
    if (track > 0) {
        g.save();
        g.setClipRect(QRectF(x, kArrow, kArrow, track));
        g.fillRect(QRectF(x, kArrow, kArrow, track), QColor::fromRgb(kGridTrackFill));
        g.setPen(QColor::fromRgb(kGridTrackFrame));
        g.drawRect(QRectF(x + 0.5, kArrow + 0.5, kArrow - 1, track - 1));
        drawPicture(g, x, paintPx(kArrow + CalculateTop()), m_art.picture(PictureId::Thumb_Ver, ratio));
        g.restore();
    }
    drawPicture(g, x, 0, m_art.picture(PictureId::Top_Ver, ratio));
    drawPicture(g, x, paintPx(height() - kArrow), m_art.picture(PictureId::Bottom_Ver, ratio));
}

void TemplateGridCont::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    // The strip between the rows and the bar, and the bar's column while it
    // is not needed, show the window behind.
    paintRows(g);
    const_cast<TemplateGridCont*>(this)->SetMax();
    if (scrollVisible)
        paintScroll(g);
}

void TemplateGridCont::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    m_thumbDrag = false;
    if (Rows <= 0 || RowHeight <= 0)
        return;
    const std::int64_t x = event->position().toPoint().x();
    const std::int64_t y = event->position().toPoint().y();
    if (x > width() - kBarStrip) {
        m_thumbDrag = event->button() == Qt::LeftButton && Scroll_MouseDown(y);
        return;
    }
    std::int64_t row = TopIndex + y / RowHeight;
    row = std::clamp<std::int64_t>(row, 0, Rows - 1);
    if (event->button() == Qt::RightButton) {
        emit Pop_Menu(row, find_column(x), x, y);
        update();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    TIMBR = x > TextLefts[3] ? 1 : 0;
    Row = row;
    emit ValueChanged(row);
    update();
}

void TemplateGridCont::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    msX = at.x();
    if (!m_thumbDrag || !(event->buttons() & Qt::LeftButton))
        return;
    const double s = thumbStep();
    if (s <= 0.0)
        return;
    SetPosition(static_cast<std::int64_t>(std::trunc(static_cast<float>(double(at.y() - 37) / s))));
}

void TemplateGridCont::mouseReleaseEvent(QMouseEvent*)
{
    m_thumbDrag = false;
}

void TemplateGridCont::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const int steps = m_wheel.add(*event);
    if (!scrollVisible || steps == 0)
        return;
    // Controls' sign: positive steps go down the list.
    const std::int64_t towardsLater = steps > 0 ? 1 : -1;
    if (msX > width() - kBarStrip) {
        Increase(towardsLater);
        return;
    }
    setTopIndex(TopIndex + towardsLater);
    SetPosition(TopIndex);
    update();
}

bool TemplateGridCont::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto& help = static_cast<QHelpEvent&>(*event);
    QString whole;
    if (RowHeight > 0 && Rows > 0 && help.pos().x() < width() - kBarStrip) {
        const std::int64_t row = TopIndex + help.pos().y() / RowHeight;
        if (row >= 0 && row < Rows)
            whole = cutCaptions(row);
    }
    answerWholeText(help, this, whole);
    return true;
}

void TemplateGridCont::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: Increment(-1); return;
    case Qt::Key_Right:
    case Qt::Key_Down: Increment(1); return;
    default: event->ignore();
    }
}

} // namespace vx
