#include "controls/QvzBut.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "base/UiFonts.h"
#include "controls/EventPixels.h"
#include "controls/PaintBlit.h"
#include "controls/WholeTexts.h"

namespace vx {

QvzBut::QvzBut(ControlArt& art, QWidget* parent)
    : QWidget(parent)
    , m_art(art)
{
}

void QvzBut::showEvent(QShowEvent* event)
{
    if (!m_opened) {
        m_opened = true;
        Value = false;
        Down = false;
        emit OpenMe();
    }
    QWidget::showEvent(event);
}

void QvzBut::SetMe(const QString& caption, std::int64_t command, std::int64_t style)
{
    Caption = caption;
    CommandFlag = command;
    Style = style;
    if (style == kStyleSlices || style == kStyleSlices18) {
        SetJustific(1, 11, 0, 1);
        BackColor = QColor(0x35, 0x2E, 0x43);
        BackColorDn = QColor(0x20, 0x20, 0x20);
        ForeColor = QColor(0x00, 0x00, 0x00);
        UpFrame = QColor(0x2D, 0x8C, 0xBA);
        DnFrame = QColor(0x00, 0x00, 0x00);
    }
}

void QvzBut::SetJustific(std::int64_t justific, std::int64_t fontSize, std::int64_t left, std::int64_t top)
{
    Justific = justific;
    FontSize = fontSize;
    leftOffset = left;
    topOffset = top;
}

void QvzBut::SetCaption(const QString& text)
{
    Caption = text;
    reDraw(false);
}

void QvzBut::SetValue(bool lit, QColor litFace, QColor litCaption)
{
    BackColorOn = litFace;
    ForeColorOn = litCaption;
    Value = lit;
    reDraw(false);
}

void QvzBut::setBounds(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height)
{
    setGeometry(static_cast<int>(left), static_cast<int>(top), static_cast<int>(width), static_cast<int>(height));
}

void QvzBut::Clicked()
{
    if (CommandFlag != kNoCommand) {
        if (m_commands)
            m_commands(ControlIndex, CommandFlag, 0, 0);
        return;
    }
    emit Changed();
}

void QvzBut::AddMenuItem(const QString& text, bool checked, bool /*unused*/)
{
    Menu_Item.push_back(text);
    Menu_Check.push_back(checked);
    ++MenuItemsCount;
}

void QvzBut::reDraw(bool /*erase*/)
{
    update();
}

std::int64_t QvzBut::captionStart(std::int64_t width) const
{
    if (Justific == 0 || FontSize < 1)
        return 0;
    const QFontMetrics metrics(captionFont());
    return (width - metrics.horizontalAdvance(Caption)) / 2;
}

QFont QvzBut::captionFont() const
{
    return systemFont(static_cast<int>(std::max<std::int64_t>(FontSize, 1)));
}

void QvzBut::fitCaption(std::int64_t smallest)
{
    if (Justific == 0 || Caption.isEmpty())
        return;
    while (FontSize > smallest && paintedWidth(captionFont(), Caption) + 2 * kCaptionClearance > width())
        SetJustific(Justific, FontSize - 1, leftOffset, topOffset + 1);
}

void QvzBut::mousePressEvent(QMouseEvent* event)
{
    m_pressTaken = false;
    if (event->button() != Qt::LeftButton)
        return;
    if (MenuItemsCount > 0) {
        emit MenuStatus();
        PopUp_Menu(wholePixel(event->position().x()), wholePixel(event->position().y()));
        return; // no release follows, the button never looks pressed
    }
    m_pressTaken = true;
    Down = true;
    reDraw(false);
}

void QvzBut::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressTaken)
        return;
    m_pressTaken = false;
    Down = false;
    reDraw(false);
    if (releaseInside(wholePixel(event->position().x()), wholePixel(event->position().y()), width(), height()))
        Clicked();
}

void QvzBut::PopUp_Menu(std::int64_t /*x*/, std::int64_t /*y*/)
{
    // Items 1..MenuItemsCount become texts 0..MenuItemsCount - 1.
    std::vector<std::string> texts;
    std::vector<bool> checked;
    for (std::int64_t i = 1; i <= MenuItemsCount && i < static_cast<std::int64_t>(Menu_Item.size()); ++i) {
        const auto k = static_cast<std::size_t>(i);
        texts.push_back(Menu_Item[k].toStdString());
        checked.push_back(k < Menu_Check.size() && Menu_Check[k]);
    }
    // Top-left corner at the button's bottom-left corner.
    const QPoint corner = mapToGlobal(QPoint(0, height()));
    const std::int64_t chosen = popUpTexts(m_popups, texts, MenuPlace::screen(corner.x(), corner.y()), checked);
    if (chosen >= 0)
        emit PopMenu(chosen);
}

void QvzBut::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    PaintMe(g);
}

void QvzBut::PaintMe(QPainter& g)
{
    const int w = width();
    const int h = height();
    const std::int64_t x0 = captionStart(w);
    auto caption = [&](const QColor& colour, std::int64_t x, std::int64_t baseline) {
        if (FontSize < 1 || Caption.isEmpty())
            return;
        g.setFont(captionFont());
        g.setPen(colour);
        g.drawText(QPointF(static_cast<qreal>(x), static_cast<qreal>(baseline)), Caption);
    };

    switch (Style) {
    case kStyleFlat:
        g.setPen(Qt::NoPen);
        if (!Down) {
            g.setBrush(Value ? BackColorOn : BackColor);
            g.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 0.5, 0.5);
            caption(Value ? ForeColorOn : ForeColor, x0 + leftOffset, topOffset + FontSize);
            g.setPen(UpFrame);
            g.drawLine(1, 0, w - 1, 0);
            g.drawLine(0, 1, 0, h - 1);
            g.setPen(DnFrame);
            g.drawLine(1, h - 1, w - 1, h - 1);
            g.drawLine(w - 1, 1, w - 1, h - 1);
        } else {
            g.setBrush(BackColorDn);
            g.drawRoundedRect(QRectF(0, 0, w, h), 2, 2);
            g.setPen(DnFrame);
            g.drawLine(1, 0, w - 1, 0);
            g.drawLine(0, 1, 0, h - 1);
            g.setPen(UpFrame);
            g.drawLine(1, h - 1, w - 1, h - 1);
            g.drawLine(w - 1, 1, w - 1, h - 1);
            caption(ForeColor, x0 + leftOffset + 1, topOffset + FontSize - 1);
        }
        return;
    case kStyleSlices:
    case kStyleSlices18: {
        const qreal ratio = paintRatio(g);
        const bool tall = Style == kStyleSlices18;
        const QImage& left = m_art.picture(tall ? PictureId::ButtSlvL18 : PictureId::ButtSlvL, ratio);
        const QImage& right = m_art.picture(tall ? PictureId::ButtSlvR18 : PictureId::ButtSlvR, ratio);
        drawPicture(g, 0, 0, m_faces.face(left, right, w, h, Down));
        caption(ForeColor, x0, topOffset + FontSize);
        return;
    }
    case kStylePicture:
        g.setBrush(Qt::NoBrush);
        g.setPen(Qt::black);
        g.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 1, 1);
        g.setPen(QColor(0xC0, 0xC0, 0xC0));
        g.drawRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), 1, 1);
        drawPicture(g, 2, 2, BackG);
        return;
    default:
        return; // the parent shows through
    }
}

} // namespace vx
