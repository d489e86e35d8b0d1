#include "globals/GlobalControlPainter.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/Pictures.h"
#include "app/UiFonts.h"

namespace vx {

namespace {

// The panel's background starts at this row of the model background.
constexpr int kBackgroundRow = 300;
// The LED pictures' lamp, drawn at (0, 2).
constexpr int kLedWidth = 20;
constexpr int kLedHeight = 12;
constexpr int kLabelStripHeight = 19;

// Text centred on a control width, its baseline at y.
void centred(QPainter& g, const QString& text, float width, int baseline)
{
    const QFontMetrics metrics(g.font());
    const auto x = static_cast<int>((width - static_cast<float>(metrics.horizontalAdvance(text))) / 2.0f);
    g.drawText(QPoint(x, baseline), text);
}

void drawPart(QPainter& g, int x, int y, const QImage& picture, const QRect& source)
{
    const QRect part = source.intersected(picture.rect());
    if (part.isEmpty())
        return;
    g.drawImage(QPoint(x + part.x() - source.x(), y + part.y() - source.y()), picture, part);
}

} // namespace

GlobalControlPainter::GlobalControlPainter(Pictures& pictures, std::function<const QImage&()> background)
    : m_pictures(pictures)
    , m_background(std::move(background))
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
        QImage image(static_cast<int>(static_cast<qreal>(c.Width) * m_ratio),
                     static_cast<int>(static_cast<qreal>(c.Height) * m_ratio), QImage::Format_ARGB32_Premultiplied);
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
    g.drawImage(QPoint(static_cast<int>(c.Left), static_cast<int>(c.Top)), *image);
}

void GlobalControlPainter::PaintCnt(QPainter& g, const QvzGlbCont& c)
{
    const QImage& back = m_background();
    const auto width = static_cast<int>(c.Width);
    const auto height = static_cast<int>(c.Height);
    // A control that would reach past the picture takes its slice from the
    // picture's left edge.
    const int left = back.width() < c.Left + c.Width ? 0 : static_cast<int>(c.Left);
    drawPart(g, 0, 0, back, QRect(left, kBackgroundRow + static_cast<int>(c.Top), width, height));

    switch (c.CntType) {
    case QvzGlbCont::kValueBox:
        DrawLabel(g, c);
        break;
    case QvzGlbCont::kFavouriteLabel:
        DrawLabGF(g, c);
        break;
    case QvzGlbCont::kLedSwitch:
        if (c.xValue == 0)
            drawPart(g, 0, 2, m_pictures.LED_Rect0(), QRect(0, 0, kLedWidth, kLedHeight));
        else if (c.xValue == 1 || c.xValue == 2)
            drawPart(g, 0, 2, m_pictures.LED_Rect1(), QRect(0, 0, kLedWidth, kLedHeight));
        break;
    case QvzGlbCont::kSmallKnob: {
        const QImage& strip = m_pictures.Vortalux_Knob_SM;
        const KnobStripLayout& layout = Basicrez::kSmallStrip;
        const std::int64_t frame = std::clamp<std::int64_t>(c.KnobIndex, 0, Basicrez::kKnobFrames - 1);
        const auto x = static_cast<int>(static_cast<double>(c.Width - 36) * 0.5);
        drawPart(g, x, 0, strip,
                 QRect(static_cast<int>(layout.pitch * frame), 0, layout.frameWidth, layout.frameHeight));
        g.setFont(systemFont(10));
        g.setPen(Qt::black);
        centred(g, latin1Text(c.xCaption), c.mWidth, 50);
        break;
    }
    default:
        break;
    }
}

void GlobalControlPainter::DrawLabel(QPainter& g, const QvzGlbCont& c)
{
    const auto width = static_cast<int>(c.Width);
    drawPart(g, 0, 0, m_pictures.LabelBoxL(), QRect(0, 0, width - 1, kLabelStripHeight));
    drawPart(g, width - 1, 0, m_pictures.LabelBoxR(), QRect(0, 0, 1, kLabelStripHeight));
    g.setFont(systemFont(11));
    g.setPen(QColor::fromRgb(kValueBoxText));
    centred(g, latin1Text(c.xCaption), c.mWidth, 13);
}

void GlobalControlPainter::DrawLabGF(QPainter& g, const QvzGlbCont& c)
{
    const QImage& label = m_pictures.LabelGFav();
    drawPart(g, 0, 0, label, label.rect());
    g.setFont(systemFont(12));
    g.setPen(QColor::fromRgb(kFavouriteText));
    // "007 NAME": the number without its leading zeros, then the name.
    const std::string& text = c.xCaption;
    const std::string digits = text.substr(0, 3);
    const long number = std::strtol(digits.c_str(), nullptr, 10);
    centred(g, QString::number(number), c.mWidth, 13);
    centred(g, text.size() > 4 ? latin1Text(text.substr(4)) : QString(), c.mWidth, 26);
}

void GlobalControlPainter::PaintCap(QPainter& g, const QvzGlbCont& c)
{
    if (c.NoCap)
        return;
    g.setFont(systemFont(10));
    g.setPen(Qt::black);
    switch (c.CntType) {
    case QvzGlbCont::kLedSwitch:
        g.drawText(QPoint(26, static_cast<int>(c.CapTop)), latin1Text(c.Caption));
        break;
    case QvzGlbCont::kValueBox:
    case QvzGlbCont::kSmallKnob:
    case QvzGlbCont::kFavouriteLabel:
        centred(g, latin1Text(c.Caption), c.mWidth, static_cast<int>(c.CapTop));
        break;
    default:
        break;
    }
}

} // namespace vx
