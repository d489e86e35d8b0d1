#include "globals/GlbGrp_Class.h"

#include <QPainter>

#include "base/UiFonts.h"
#include "globals/GlobalControlPainter.h"
#include "params/VX_Module.h"

namespace vx {

namespace {

constexpr std::int64_t kGroupTitleX = 28;
constexpr std::int64_t kGroupTitleBaseline = 16;
// A caption is centred on its control within this much room on either side.
constexpr std::int64_t kCaptionSpread = 100;

} // namespace

GlbGrp_Class::GlbGrp_Class(std::int64_t groupType, VX_Module& model, GlobalControlPainter& painter, QWidget* parent)
    : QWidget(parent)
    , GroupType(groupType)
    , m_model(model)
    , m_painter(painter)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    QWidget::hide();
    Event_Open();
}

void GlbGrp_Class::Event_Open()
{
    setSize();
    InitializeMe();
    newBuffer();
    // Nothing is painted yet: the first paint event builds the picture anew.
    gWidth = 0;
    gHeight = 0;
}

void GlbGrp_Class::newBuffer()
{
    const qreal ratio = devicePixelRatioF();
    BUFF = QImage(std::max(1, static_cast<int>(width() * ratio)), std::max(1, static_cast<int>(height() * ratio)),
                  QImage::Format_ARGB32_Premultiplied);
    BUFF.setDevicePixelRatio(ratio);
    BUFF.fill(Qt::transparent);
}

QvzGlbCont* GlbGrp_Class::entry(std::int64_t index)
{
    if (index < 0 || index >= kGlobalEntryCount)
        return nullptr;
    return &m_model.GlbV[static_cast<std::size_t>(index)];
}

void GlbGrp_Class::setSize()
{
    if (GroupType < 0 || GroupType >= static_cast<std::int64_t>(m_model.Grp_W.size()))
        return;
    const auto g = static_cast<std::size_t>(GroupType);
    resize(static_cast<int>(std::max<std::int64_t>(m_model.Grp_W[g], 0)),
           static_cast<int>(std::max<std::int64_t>(m_model.Grp_H[g], 0)));
}

void GlbGrp_Class::InitializeMe()
{
    CntNo.clear();
    for (std::int64_t i = 0; i < kGlobalEntryCount; ++i)
        if (m_model.GlbV[static_cast<std::size_t>(i)].Group == GroupType)
            CntNo.push_back(i);
    ParEnd = static_cast<std::int64_t>(CntNo.size()) - 1;
}

void GlbGrp_Class::ShowMe()
{
    QWidget::show();
    isVisible = true;
    ParamS_SetValueS();
}

void GlbGrp_Class::HideMe()
{
    QWidget::hide();
    isVisible = false;
    move(-10000, y());
}

void GlbGrp_Class::ParamS_SetValueS()
{
    const qreal ratio = devicePixelRatioF();
    m_painter.setDevicePixelRatio(ratio);
    QPainter g(&BUFF);
    for (const std::int64_t i : CntNo) {
        QvzGlbCont& c = m_model.GlbV[static_cast<std::size_t>(i)];
        c.ApplyValue();
        m_painter.Paint(c);
        if (c.Visible)
            m_painter.GetImage(g, c);
    }
    g.end();
    reDraw();
}

void GlbGrp_Class::Par_SetValue(std::int64_t index, std::int64_t value, bool send)
{
    QvzGlbCont* c = entry(index);
    if (c == nullptr)
        return;
    c->setValue(value, send);
    m_painter.setDevicePixelRatio(devicePixelRatioF());
    m_painter.Paint(*c);
    if (!c->Visible)
        return;
    QPainter g(&BUFF);
    m_painter.GetImage(g, *c);
    g.end();
    const QRect r = GlobalControlPainter::controlRect(*c);
    reDrawRect(r.x(), r.y(), r.width(), r.height(), false);
}

std::int64_t GlbGrp_Class::FindControl(std::int64_t x, std::int64_t y) const
{
    for (const std::int64_t i : CntNo) {
        const QvzGlbCont& c = m_model.GlbV[static_cast<std::size_t>(i)];
        if (c.Left < x && x < c.Left + c.Width && c.Top < y && y < c.Top + c.Height)
            return i;
    }
    return -1;
}

void GlbGrp_Class::paintEvent(QPaintEvent*)
{
    if (width() != gWidth || height() != gHeight || BUFF.devicePixelRatio() != devicePixelRatioF()) {
        newBuffer();
        gWidth = width();
        gHeight = height();
        QPainter g(&BUFF);
        PaintBack(g);
    }
    QPainter screen(this);
    screen.drawImage(QPoint(0, 0), BUFF);
}

void GlbGrp_Class::PaintBack(QPainter& g)
{
    if (!isVisible)
        return;
    switch (GroupType) {
    case 2:
        Make_Controls(g);
        break;
    case 4:
        Make_UserKey(g);
        break;
    case 8:
        Make_Favorities(g);
        break;
    default:
        drawGroup(g);
        break;
    }
}

// The control-change map, the user key tunings and the favourites are drawn
// as every other group is.
void GlbGrp_Class::Make_Controls(QPainter& g)
{
    drawGroup(g);
}

void GlbGrp_Class::Make_UserKey(QPainter& g)
{
    drawGroup(g);
}

void GlbGrp_Class::Make_Favorities(QPainter& g)
{
    drawGroup(g);
}

void GlbGrp_Class::drawGroup(QPainter& g)
{
    const auto group = static_cast<std::size_t>(GroupType);
    const QString title = group < m_model.GrpGlbName.size() ? latin1Text(m_model.GrpGlbName[group]) : QString();
    PaintRect(g, 0, 0, width(), height(), title);
    for (const std::int64_t i : CntNo) {
        const QvzGlbCont& c = m_model.GlbV[static_cast<std::size_t>(i)];
        if (c.Visible)
            m_painter.GetImage(g, c);
        DrawParCaps(g, i);
    }
}

void GlbGrp_Class::PaintRect(QPainter& g, int x, int y, int w, int h, const QString& caption)
{
    if (PaintBackground)
        PaintBackground(g, *this);
    g.setFont(systemFont(13, true));
    g.setPen(Qt::black);
    // The title stands at x 28 whatever the rectangle.
    g.drawText(QPoint(static_cast<int>(kGroupTitleX), y + static_cast<int>(kGroupTitleBaseline)), caption);
    reDrawRect(x, y, w, h, false);
}

void GlbGrp_Class::DrawParCaps(QPainter& g, std::int64_t index)
{
    const QvzGlbCont* c = entry(index);
    if (c == nullptr || !c->NoCap || !c->Visible)
        return;
    g.setFont(systemFont(10));
    g.setPen(Qt::black);
    const QString caption = latin1Text(c->Caption);
    const std::int64_t sw = QFontMetrics(g.font()).horizontalAdvance(caption);
    const std::int64_t x = c->Left - kCaptionSpread + (c->Width + 2 * kCaptionSpread - sw) / 2;
    const std::int64_t baseline = c->Top + c->CapTop;
    g.drawText(QPoint(static_cast<int>(x), static_cast<int>(baseline)), caption);
    reDrawRect(static_cast<int>(x), static_cast<int>(baseline - 15), 40, 30, false);
}

void GlbGrp_Class::reDrawRect(int x, int y, int w, int h, bool)
{
    update(x, y, w, h);
}

void GlbGrp_Class::reDraw()
{
    update();
}

} // namespace vx
