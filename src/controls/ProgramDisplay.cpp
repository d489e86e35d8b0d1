#include "controls/ProgramDisplay.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "base/UiFonts.h"
#include "controls/PaintBlit.h"

namespace vx {

namespace {

// Left end of a text centred on `width`: trunc((width - text width) / 2).
int centredX(const QFont& font, const QString& text, int width)
{
    return (width - QFontMetrics(font).horizontalAdvance(text)) / 2;
}

} // namespace

OLEDClass::OLEDClass(ControlArt& art, QWidget* parent)
    : QWidget(parent)
    , m_art(art)
{
    setGeometry(kLeft, kTop, kWidth, kHeight);
}

void OLEDClass::showEvent(QShowEvent* event)
{
    // Its own place and size, whatever the window's layout gave.
    setGeometry(kLeft, kTop, kWidth, kHeight);
    QWidget::showEvent(event);
}

void OLEDClass::setLCD(const QString& name, const QString& category, const QString& number)
{
    // Only blanks are trimmed, as the name field is blank-padded.
    qsizetype first = 0;
    qsizetype last = name.size();
    while (first < last && name[first] == QLatin1Char(' '))
        ++first;
    while (last > first && name[last - 1] == QLatin1Char(' '))
        --last;
    PatchName = name.mid(first, last - first);
    PatchCat = category;
    PatchNum = QStringLiteral("Prog ") + number;
    reDraw(false);
}

void OLEDClass::setProg(const QString& name)
{
    PatchName = name;
    reDraw(false);
}

void OLEDClass::setCat(const QString& category)
{
    PatchCat = category;
    reDraw(false);
}

void OLEDClass::setNum(const QString& number)
{
    PatchNum = QStringLiteral("Prog ") + number;
    reDraw(false);
}

void OLEDClass::reDraw(bool)
{
    update();
}

void OLEDClass::reDrawRect(int x, int y, int w, int h, bool)
{
    update(x, y, w, h);
}

void OLEDClass::mousePressEvent(QMouseEvent* event)
{
    m_pressTaken = event->button() == Qt::LeftButton;
}

void OLEDClass::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressTaken)
        return;
    m_pressTaken = false;
    emit RenameEdit();
}

void OLEDClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x09, 0x09, 0x09));
    g.drawRoundedRect(QRectF(0, 0, kWidth, kHeight), 4.5, 4.5);
    g.setRenderHint(QPainter::Antialiasing, false);
    drawPicturePart(g, 0, 0, m_art.picture(PictureId::LCD_Back, paintRatio(g)), QRectF(0, 0, kWidth, kHeight));
    g.setPen(QColor(0xF3, 0xEC, 0xFF));
    const QFont plain = systemFont(12);
    const QFont bold = systemFont(12, true);
    g.setFont(plain);
    g.drawText(QPointF(centredX(plain, PatchNum, kWidth), 32), PatchNum);
    g.setFont(bold);
    g.drawText(QPointF(centredX(bold, PatchName, kWidth), 50), PatchName);
}

OnLineClass::OnLineClass(const bool& onLine, QWidget* parent)
    : QWidget(parent)
    , m_onLine(onLine)
{
}

void OnLineClass::Status()
{
    update();
}

void OnLineClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const QString text = m_onLine ? QStringLiteral("ON-LINE") : QStringLiteral("OFF-LINE");
    const QFont font = systemFont(8, true);
    g.setFont(font);
    g.setPen(QColor(0xF0, 0xF0, 0xF0));
    g.drawText(QPointF(centredX(font, text, width()), height() - 2), text);
}

} // namespace vx
