#include "lists/KeptScrollBar.h"

#include <QPainter>
#include <QStyleOptionSlider>
#include <QtMath>

#include "controls/PaintBlit.h"

namespace vx {

KeptScrollBar::KeptScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

QString KeptScrollBar::lookKey(qreal ratio) const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
        .arg(ratio)
        .arg(int(opt.state))
        .arg(int(opt.activeSubControls))
        .arg(opt.minimum)
        .arg(opt.maximum)
        .arg(opt.sliderPosition)
        .arg(opt.pageStep)
        .arg(QStringLiteral("%1x%2,%3,%4,%5")
                 .arg(opt.rect.width())
                 .arg(opt.rect.height())
                 .arg(int(opt.orientation))
                 .arg(opt.palette.cacheKey())
                 .arg(int(opt.direction)))
        .arg(QStringLiteral("%1,%2").arg(opt.singleStep).arg(int(opt.upsideDown)));
}

void KeptScrollBar::paintAnew(QPainter& painter) const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    opt.subControls = QStyle::SC_All;
    style()->drawComplexControl(QStyle::CC_ScrollBar, &opt, &painter, this);
}

void KeptScrollBar::paintEvent(QPaintEvent* event)
{
    // Under the pointer or held, the bar shows hovered or pressed parts that
    // only the stock bar knows: it draws itself then.
    if (testAttribute(Qt::WA_UnderMouse) || isSliderDown()) {
        QScrollBar::paintEvent(event);
        return;
    }
    QPainter g(this);
    const qreal ratio = paintRatio(g);
    const QString key = lookKey(ratio);
    if (key != m_keptKey || m_kept.isNull()) {
        m_kept = QImage(QSize(qCeil(width() * ratio), qCeil(height() * ratio)), QImage::Format_ARGB32_Premultiplied);
        m_kept.setDevicePixelRatio(ratio);
        m_kept.fill(Qt::transparent);
        QPainter p(&m_kept);
        paintAnew(p);
        p.end();
        m_keptKey = key;
        ++m_styleDraws;
    }
    drawPicture(g, 0, 0, m_kept);
}

} // namespace vx
