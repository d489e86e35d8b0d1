#include "controls/MChannelClass.h"

#include <QMouseEvent>
#include <QPainter>

#include "base/UiFonts.h"

namespace vx {

MChannelClass::MChannelClass(QWidget* parent)
    : QWidget(parent)
{
}

void MChannelClass::showEvent(QShowEvent* event)
{
    if (!m_opened) {
        m_opened = true;
        emit OpenMe(); // still at the layout's size
        setFixedSize(kWidth, kHeight);
    }
    QWidget::showEvent(event);
}

void MChannelClass::SetChannel(std::int64_t channel)
{
    Cap = channel == 0 ? QStringLiteral("All Channels") : QStringLiteral("Channel %1").arg(channel);
    repaint();
}

void MChannelClass::PopChan()
{
    // Text n is channel n, 0 all channels.
    std::vector<std::string> texts{"All Channels"};
    for (int n = 1; n <= 16; ++n)
        texts.push_back("Channel " + std::to_string(n));
    const std::int64_t channel = popUpTexts(m_popups, texts, MenuPlace::mouse());
    if (channel < 0)
        return;
    emit Changed(channel); // the old text still shows meanwhile
    SetChannel(channel);
}

void MChannelClass::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        PopChan();
}

void MChannelClass::DrawArrDown(QPainter& g, int x, int y)
{
    for (int k = 0; k < 5; ++k) {
        if (k == 4)
            g.drawPoint(x + 4, y + 4);
        else
            g.drawLine(x + k, y + k, x + 8 - k, y + k);
    }
}

void MChannelClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), Qt::black);
    g.setPen(QColor(0xB6, 0xB6, 0xB6));
    g.drawRect(QRect(0, 0, width() - 1, height() - 1));
    g.setPen(Qt::white);
    g.setFont(systemFont(12));
    g.drawText(QPointF(5, 14), Cap);
    g.setPen(QColor(0xC0, 0xC0, 0xC0));
    DrawArrDown(g, 96, 7);
}

} // namespace vx
