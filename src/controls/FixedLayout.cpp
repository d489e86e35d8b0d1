#include "controls/FixedLayout.h"

#include <QFontMetrics>
#include <QPushButton>

#include "base/UiFonts.h"

namespace vx {

void setTextColor(QWidget& widget, QRgb color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, QColor(color));
    widget.setPalette(palette);
}

void fitFont(QLabel& label, int pixels, bool wrap)
{
    const QRect box(QPoint(0, 0), label.size());
    // Line breaks that end a note leave empty lines below it, which may fall outside.
    QString text = label.text();
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    auto fits = [&](const QFont& font) {
        const QFontMetrics metrics(font);
        const int flags = Qt::AlignLeft | Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0);
        const QRect needed = metrics.boundingRect(box, flags, text);
        if (needed.width() > box.width() || needed.height() > box.height())
            return false;
        // An indented line stays one line: wrapped, its end would fall back
        // to the left margin, out of its indent.
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1Char(' ')) && metrics.horizontalAdvance(line) > box.width())
                return false;
        return true;
    };
    QFont font = systemFont(pixels, label.font().bold());
    for (int size = pixels; size >= pixels - 2 && !fits(font); --size) {
        font = helveticaFont(size);
        font.setBold(label.font().bold());
    }
    font.setUnderline(label.font().underline());
    label.setFont(font);
}

QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& place, int pixels, std::optional<QRgb> color,
                  Qt::Alignment align, bool wrap)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    label->setAlignment(align);
    label->setWordWrap(wrap);
    if (color)
        setTextColor(*label, *color);
    fitFont(*label, pixels, wrap);
    return label;
}

QLabel* makeNote(QWidget* parent, const QString& text, const QRect& place, QRgb color)
{
    return makeLabel(parent, text, place, 11, color, Qt::AlignLeft | Qt::AlignTop, true);
}

QPushButton* makeButton(QWidget* parent, const QString& caption, const QRect& place, int pixels, bool isDefault)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    button->setFont(systemFont(pixels));
    button->setDefault(isDefault);
    button->setAutoDefault(false);
    return button;
}

} // namespace vx
