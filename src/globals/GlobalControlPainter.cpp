#include "globals/GlobalControlPainter.h"

#include <cstdlib>
#include <string>

#include "base/UiFonts.h"
#include "controls/ControlArt.h"
#include "controls/ControlParts.h"
#include "controls/PaintBlit.h"

namespace vx {

namespace {

// The LED pictures' lamp, drawn at (0, 2).
constexpr qreal kLedWidth = 20;
constexpr qreal kLedHeight = 12;

} // namespace

GlobalControlPainter::GlobalControlPainter(const ControlArt& art, std::function<bool()> isArc)
    : m_art(art)
    , m_isArc(std::move(isArc))
    , m_text10(systemFont(10))
    , m_text11(systemFont(11))
    , m_text12(systemFont(12))
{
}

QRect GlobalControlPainter::controlRect(const QvzGlbCont& c)
{
    return QRect(static_cast<int>(c.Left), static_cast<int>(c.Top), static_cast<int>(c.Width),
                 static_cast<int>(c.Height));
}

QImage* GlobalControlPainter::slot(const QvzGlbCont& c)
{
    if (!c.Visible || c.xIndex < 0 || c.xIndex >= kGlobalEntryCount || c.Width < 1 || c.Height < 1)
        return nullptr;
    const auto i = static_cast<std::size_t>(c.xIndex);
    if (m_images[i].isNull() || m_generation[i] != c.LayoutGeneration || m_imageRatio[i] != m_ratio) {
        QImage image(static_cast<int>(paintPx(c.Width) * m_ratio), static_cast<int>(paintPx(c.Height) * m_ratio),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(m_ratio);
        image.fill(Qt::transparent);
        m_images[i] = std::move(image);
        m_generation[i] = c.LayoutGeneration;
        m_imageRatio[i] = m_ratio;
    }
    return &m_images[i];
}

const QImage& GlobalControlPainter::ImageX(const QvzGlbCont& c)
{
    static const QImage none;
    const QImage* image = slot(c);
    return image != nullptr ? *image : none;
}

void GlobalControlPainter::Paint(const QvzGlbCont& c)
{
    QImage* image = slot(c);
    if (image == nullptr)
        return;
    QPainter g(image);
    PaintCnt(g, c);
    PaintCap(g, c);
}

void GlobalControlPainter::GetImage(QPainter& g, const QvzGlbCont& c)
{
    const QImage* image = slot(c);
    if (image == nullptr)
        return;
    drawPicture(g, paintPx(c.Left), paintPx(c.Top), *image);
}

void GlobalControlPainter::PaintCnt(QPainter& g, const QvzGlbCont& c)
{
    const qreal ratio = paintRatio(g);
    const QImage& back = m_art.background(m_isArc && m_isArc(), ratio);
    // The slice the panel shows behind the control (it tiles the picture from
    // its row 300); a control that would reach past the picture's width takes
    // its slice from the left edge.
    const auto backWidth = static_cast<std::int64_t>(back.width() / back.devicePixelRatio());
    const std::int64_t left = backWidth < c.Left + c.Width ? 0 : c.Left;
    drawPicturePart(g, 0, 0, back, QRectF(paintPx(left), paintPx(kGlobalBackgroundRow + c.Top), paintPx(c.Width), paintPx(c.Height)));

    switch (c.CntType) {
    case QvzGlbCont::kValueBox:
        DrawLabel(g, c);
        break;
    case QvzGlbCont::kFavouriteLabel:
        DrawLabGF(g, c);
        break;
    case QvzGlbCont::kLedSwitch:
        if (c.xValue == 0 || c.xValue == 1 || c.xValue == 2) {
            const PictureId lamp = c.xValue == 0 ? PictureId::LED_Rect0 : PictureId::LED_Rect1;
            drawPicturePart(g, 0, 2, m_art.picture(lamp, ratio), QRectF(0, 0, kLedWidth, kLedHeight));
        }
        break;
    case QvzGlbCont::kSmallKnob:
        ControlParts::smallKnob(g, m_art, 0, 0, c.Width, c.KnobIndex);
        g.setPen(Qt::black);
        ControlParts::centredText(g, m_text10, latin1Text(c.xCaption), c.mWidth, 0, 50);
        break;
    default:
        break;
    }
}

void GlobalControlPainter::DrawLabel(QPainter& g, const QvzGlbCont& c)
{
    ControlParts::valueStrip(g, m_art, 0, 0, c.Width);
    g.setPen(QColor::fromRgb(ControlParts::kValueStripText));
    ControlParts::centredText(g, m_text11, latin1Text(c.xCaption), c.mWidth, 0, 13);
}

void GlobalControlPainter::DrawLabGF(QPainter& g, const QvzGlbCont& c)
{
    drawPicture(g, 0, 0, m_art.picture(PictureId::LabelGFav, paintRatio(g)));
    g.setPen(QColor::fromRgb(kFavouriteText));
    // "007 NAME": the number without its leading zeros on the first line,
    // the name on the second.
    const std::string& text = c.xCaption;
    const long number = std::strtol(text.substr(0, 3).c_str(), nullptr, 10);
    ControlParts::centredText(g, m_text12, QString::number(number), c.mWidth, 0, 13);
    const QString name = text.size() > 4 ? latin1Text(text.substr(4)) : QString();
    ControlParts::centredText(g, m_text12, name, c.mWidth, 0, 26);
}

void GlobalControlPainter::PaintCap(QPainter& g, const QvzGlbCont& c)
{
    if (c.NoCap)
        return;
    g.setPen(Qt::black);
    const QString caption = latin1Text(c.Caption);
    switch (c.CntType) {
    case QvzGlbCont::kLedSwitch:
        // Beside the lamp.
        m_text10.draw(g, QPointF(26, paintPx(c.CapTop)), caption);
        break;
    case QvzGlbCont::kValueBox:
    case QvzGlbCont::kSmallKnob:
    case QvzGlbCont::kFavouriteLabel:
        ControlParts::centredText(g, m_text10, caption, c.mWidth, 0, c.CapTop);
        break;
    default:
        break;
    }
}

} // namespace vx
