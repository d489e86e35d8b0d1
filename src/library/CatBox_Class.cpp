#include "library/CatBox_Class.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "base/UiFonts.h"
#include "lists/DropAnswer.h"

namespace vx {

CatBox_Class::CatBox_Class(std::int64_t index, QWidget* parent) : QWidget(parent), m_index(index)
{
    setAcceptDrops(true);
    setFixedWidth(kWidth);
    resize(kWidth, 20);
    // Everything is painted by the box; nothing behind it shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CatBox_Class::refreshMe()
{
    update();
}

int CatBox_Class::countTextLeft(int textWidth)
{
    // Integer division cuts toward zero, also for texts wider than the area.
    return kCaptionWidth + (kCountWidth - textWidth) / 2;
}

std::string CatBox_Class::askText(const std::function<std::string()>& event) const
{
    return event ? event() : std::string();
}

void CatBox_Class::DrawLab(QPainter& g)
{
    const int h = height();
    const std::int64_t current = m_events.getCurCat ? m_events.getCurCat() : 0;
    const bool isCurrent = current == m_index;

    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    const QRect caption(0, 0, kCaptionWidth, h);
    g.fillRect(caption, QColor::fromRgb(isCurrent ? kCurrentFill : kPlainFill));
    // A one-pixel frame on the caption area's outermost pixels.
    const QColor frame = QColor::fromRgb(isCurrent ? kCurrentFrame : kPlainFrame);
    g.fillRect(QRect(0, 0, kCaptionWidth, 1), frame);
    g.fillRect(QRect(0, h - 1, kCaptionWidth, 1), frame);
    g.fillRect(QRect(0, 0, 1, h), frame);
    g.fillRect(QRect(kCaptionWidth - 1, 0, 1, h), frame);

    g.fillRect(QRect(kCaptionWidth, 0, kCountWidth, h),
               m_events.getBackColor ? m_events.getBackColor() : QColor::fromRgb(0x000000));

    const QFont font = systemFont(kFontPixels);
    g.setFont(font);
    g.setPen(m_textColor);
    g.drawText(QPoint(kTextLeft, kBaseline), latin1Text(askText(m_events.GetCaption)));

    const QString count = latin1Text(askText(m_events.getNumOfItems));
    const int w = QFontMetrics(font).horizontalAdvance(count);
    g.setPen(QColor::fromRgb(kCountColour));
    g.drawText(QPoint(countTextLeft(w), kBaseline), count);
    g.restore();
}

bool CatBox_Class::PopUp(int, int)
{
    return false;
}

void CatBox_Class::paintEvent(QPaintEvent*)
{
    // Drawn straight onto the widget rather than through a picture of fixed
    // pixels, so the box is sharp at any device pixel ratio.
    QPainter g(this);
    DrawLab(g);
}

void CatBox_Class::enterEvent(QEnterEvent*)
{
    if (m_events.MouseEnterCnt)
        m_events.MouseEnterCnt();
    m_textColor = QColor::fromRgb(kHoverColour);
    update(QRect(0, 0, kCaptionWidth, height()));
}

void CatBox_Class::leaveEvent(QEvent*)
{
    m_textColor = QColor::fromRgb(kCaptionColour);
    update(QRect(0, 0, kCaptionWidth, height()));
    notify({});
}

void CatBox_Class::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        if (inCaption(at.x()) && m_events.PopUp_Name)
            m_events.PopUp_Name(at.x(), at.y());
        if (m_events.PopUp_Num)
            m_events.PopUp_Num(at.x(), at.y());
    } else if (event->button() == Qt::LeftButton) {
        if (inCaption(at.x()) && m_events.MouseDown_Name)
            m_events.MouseDown_Name();
        if (m_events.MouseDown_NUM)
            m_events.MouseDown_NUM();
    }
    event->accept();
}

void CatBox_Class::notify(const std::string& text)
{
    if (m_events.Notify)
        m_events.Notify(text);
}

void CatBox_Class::dragEnterEvent(QDragEnterEvent* event)
{
    notify("Drag to ");
    acceptDrag(*event);
}

void CatBox_Class::dragMoveEvent(QDragMoveEvent* event)
{
    acceptDrag(*event);
}

void CatBox_Class::dragLeaveEvent(QDragLeaveEvent*)
{
    notify({});
}

void CatBox_Class::dropEvent(QDropEvent* event)
{
    const bool taken = m_events.DropObject && event->mimeData() && m_events.DropObject(*event->mimeData());
    if (taken)
        acceptDrag(*event);
    else
        event->ignore();
}

} // namespace vx
