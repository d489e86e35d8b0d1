#include "controls/ParamControlPainter.h"

#include <QPainterPath>

#include <algorithm>

#include "base/UiFonts.h"
#include "controls/ControlParts.h"
#include "controls/PaintBlit.h"
#include "params/ParamTable.h"
#include "params/VX_Module.h"

namespace vx {

namespace {

// Rows of the background a control of a group other than COMMON takes its
// slice from lie this far below its Top (plus its panel's top on the page):
// the editor's page starts 120 pixels down the window, and the panels under
// the controls take their strip from the same rows, so no seam shows.
constexpr std::int64_t kGroupBackgroundShift = 120;

} // namespace

ParamControlPainter::ParamControlPainter(const ControlArt& art, const VX_Module* model)
    : m_art(art)
    , m_model(model)
    , m_text10(systemFont(10))
    , m_text11(systemFont(11))
    , m_text11Bold(systemFont(11, true))
{
}

QRect ParamControlPainter::controlRect(const QvzVirCont& c)
{
    return QRect(static_cast<int>(c.Left), static_cast<int>(c.Top), static_cast<int>(c.Width),
                 static_cast<int>(c.Height));
}

const char* ParamControlPainter::oscFamily(std::int64_t type, bool arc)
{
    if (type >= 1 && type <= 32)
        return "ANALOG";
    if (type >= 33 && type <= (arc ? 72 : 96))
        return "TZGS";
    if (type >= (arc ? 73 : 97) && type <= (arc ? 137 : 126))
        return "PCM";
    if (type == (arc ? 138 : 127))
        return "MIC IN";
    return "";
}

std::int64_t ParamControlPainter::shownSteps() const
{
    if (m_model == nullptr)
        return 8;
    const QvzVirCont* last = m_model->control(kLastStepParam);
    return last != nullptr ? std::clamp<std::int64_t>(last->xValue, 0, 8) : 8;
}

void ParamControlPainter::GetImage(QPainter& g, const QvzVirCont& c) const
{
    Paint(g, c, c.Left, c.Top);
}

void ParamControlPainter::Paint(QPainter& g, const QvzVirCont& c, std::int64_t x, std::int64_t y) const
{
    if (!c.Visible)
        return;
    PaintCnt(g, c, x, y);
    PaintCap(g, c, x, y);
}

void ParamControlPainter::centred(QPainter& g, KeptTexts& font, const QString& text, float width, std::int64_t x,
                                  std::int64_t baseline) const
{
    ControlParts::centredText(g, font, text, width, x, baseline);
}

void ParamControlPainter::PaintCnt(QPainter& g, const QvzVirCont& c, std::int64_t x, std::int64_t y) const
{
    PaintSlice(g, c, x, y);
    PaintPart(g, c, x, y);
}

void ParamControlPainter::PaintSlice(QPainter& g, const QvzVirCont& c, std::int64_t x, std::int64_t y) const
{
    if (!c.ImageX)
        return;
    const QImage& back = m_art.background(c.isArc(), paintRatio(g));
    const std::int64_t sliceTop = c.Top + c.ParentTop + (c.Group == 0 ? 0 : kGroupBackgroundShift);
    drawPicturePart(g, paintPx(x), paintPx(y), back, QRectF(0, paintPx(sliceTop), paintPx(c.Width), paintPx(c.Height)));
    if (c.CntType == QvzVirCont::kStepGrid) {
        drawPicturePart(g, paintPx(x + 200), paintPx(y), back,
                        QRectF(0, paintPx(c.Top + c.ParentTop + kGroupBackgroundShift), paintPx(c.Width), paintPx(c.Height)));
    }
}

void ParamControlPainter::PaintPart(QPainter& g, const QvzVirCont& c, std::int64_t x, std::int64_t y) const
{
    if (!c.ImageX)
        return;
    const qreal ratio = paintRatio(g);
    switch (c.CntType) {
    case QvzVirCont::kLabelBox:
        DrawLabel(g, c, x, y);
        break;
    case QvzVirCont::kSmallKnob: {
        ControlParts::smallKnob(g, m_art, x, y, c.Width, c.KnobIndex);
        g.setPen(Qt::black);
        centred(g, m_text10, latin1Text(c.xCaption), c.mWidth, x, y + 50);
        break;
    }
    case QvzVirCont::kEffectKnob: {
        const KnobStripLayout& strip = Basicrez::kFxStrip;
        if (c.xValue >= 0 && c.xValue < strip.frames) {
            drawPicturePart(g, paintPx(x + 40), paintPx(y), m_art.knobEffect(ratio),
                            QRectF(paintPx(strip.pitch * c.xValue), 0, strip.frameWidth, strip.frameHeight));
        }
        break;
    }
    case QvzVirCont::kTinyDisplay:
        DrawLCDtn(g, c, x, y);
        break;
    case QvzVirCont::kSmallDisplay:
        DrawLCDsm(g, c, x, y);
        break;
    case QvzVirCont::kMediumDisplay:
        DrawLCDmd(g, c, x, y);
        break;
    case QvzVirCont::kLedButton:
        if (c.xValue >= 0 && c.xValue <= 2) {
            drawPicturePart(g, paintPx(x) + static_cast<qreal>(c.Width - 36) / 2.0, paintPx(y + 3),
                            m_art.lampH(c.xValue != 0, ratio), QRectF(0, 0, 36, 15));
        }
        break;
    case QvzVirCont::kSwitchPair: {
        const std::int64_t frame = c.xValue >= 1 && c.xValue <= 3 ? c.xValue : 0;
        drawPicturePart(g, paintPx(x), paintPx(y), m_art.selector(ratio), QRectF(0, paintPx(14 * frame), 40, 13));
        break;
    }
    case QvzVirCont::kStepGrid:
        DrawArp(g, c, x, y);
        break;
    default:
        break; // background only
    }
}

void ParamControlPainter::PaintCap(QPainter& g, const QvzVirCont& c, std::int64_t x, std::int64_t y) const
{
    if (c.NoCap)
        return;
    if (c.CntType != QvzVirCont::kLabelBox && c.CntType != QvzVirCont::kSmallKnob
        && c.CntType != QvzVirCont::kLedButton)
        return;
    g.setPen(Qt::black);
    centred(g, m_text10, latin1Text(c.Caption), c.mWidth, x, y + c.CapTop);
}

void ParamControlPainter::DrawLabel(QPainter& g, const QvzVirCont& c, std::int64_t x, std::int64_t y) const
{
    ControlParts::valueStrip(g, m_art, x, y, c.Width);
    g.setPen(QColor::fromRgb(kValueBoxText));
    centred(g, m_text11, latin1Text(c.xCaption), c.mWidth, x, y + 13);
}

void ParamControlPainter::drawDisplay(QPainter& g, const QvzVirCont& c, std::int64_t x, std::int64_t y, int height,
                                      PictureId left, PictureId right) const
{
    const qreal ratio = paintRatio(g);
    const qreal width = static_cast<qreal>(c.mWidth);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor::fromRgb(kDisplayFace));
    // Corner arcs 9 x 9: a radius of 4.5.
    g.drawRoundedRect(QRectF(paintPx(x), paintPx(y), width, height), 4.5, 4.5);
    g.setBrush(Qt::NoBrush);
    drawPicturePart(g, paintPx(x), paintPx(y), m_art.picture(left, ratio), QRectF(0, 0, width - 20, height));
    drawPicturePart(g, paintPx(x) + width - 20, paintPx(y), m_art.picture(right, ratio), QRectF(0, 0, 20, height));
    g.setPen(QColor::fromRgb(kDisplayText));
}

void ParamControlPainter::DrawLCDtn(QPainter& g, const QvzVirCont& c, std::int64_t x, std::int64_t y) const
{
    drawDisplay(g, c, x, y, 41, PictureId::Display_tn_L, PictureId::Display_tn_R);
    centred(g, m_text11, latin1Text(c.xCaption), c.mWidth, x, y + 24);
}

void ParamControlPainter::DrawLCDsm(QPainter& g, const QvzVirCont& c, std::int64_t x, std::int64_t y) const
{
    drawDisplay(g, c, x, y, 51, PictureId::Display_sm_L, PictureId::Display_sm_R);
    centred(g, m_text11, QString::number(c.xValue + 1), c.mWidth, x, y + 24);
    centred(g, m_text11, latin1Text(c.xCaption), c.mWidth, x, y + 35);
}

void ParamControlPainter::DrawLCDmd(QPainter& g, const QvzVirCont& c, std::int64_t x, std::int64_t y) const
{
    drawDisplay(g, c, x, y, 65, PictureId::Display_md_L, PictureId::Display_md_R);
    centred(g, m_text11, latin1Text(c.xCaption), c.mWidth, x, y + 35);
    const char* family = oscFamily(c.xValue, c.isArc());
    if (*family == '\0')
        return;
    centred(g, m_text11, QStringLiteral("%1").arg(c.xValue, 3, 10, QLatin1Char('0')), c.mWidth, x,
            y + 24);
    g.setPen(QColor::fromRgb(kFamilyText));
    centred(g, m_text11Bold, QString::fromLatin1(family), c.mWidth, x, y + 58);
}

void ParamControlPainter::DrawArp(QPainter& g, const QvzVirCont& c, std::int64_t x, std::int64_t y) const
{
    const qreal ratio = paintRatio(g);
    const std::int64_t steps = shownSteps();
    const QImage& lit = m_art.lampH(true, ratio);
    const QImage& dark = m_art.lampH(false, ratio);
    for (std::int64_t i = 0; i < steps; ++i) {
        drawPicturePart(g, paintPx(x + QvzVirCont::kStepColumnWidth * i), paintPx(y + 14), c.GetArpStep(i) != 0 ? lit : dark,
                        QRectF(0, 0, 36, 15));
    }
    g.setPen(Qt::black);
    for (std::int64_t i = 0; i < steps; ++i) {
        const QString number = QString::number(i + 1);
        const std::int64_t w = m_text11.advance(number);
        m_text11.draw(g, QPointF(paintPx(x + QvzVirCont::kStepColumnWidth * i + (40 - w) / 2), paintPx(y + 12)), number);
    }
}

} // namespace vx
