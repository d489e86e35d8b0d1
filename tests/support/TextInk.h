#pragma once
// What a text really covers when drawn: its ink, measured in a picture drawn
// at a device pixel ratio, as the screen draws it. QFontMetrics tells the
// widths of 1x; hinted glyphs at 2x can end a pixel or two further right,
// and accents can rise above a line's ascent.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace vx::sim {

// The ink of `text` drawn in `font` at `ratio`, in logical pixels, relative
// to the pen's start on the baseline (so top() < 0 above the baseline).
// Empty when nothing is inked.
inline QRectF textInk(const QFont& font, const QString& text, qreal ratio)
{
    const QFontMetrics metrics(font);
    const int margin = metrics.height() + 8;
    const QSize logical(metrics.horizontalAdvance(text) + 2 * margin, metrics.height() + 2 * margin);
    QImage picture(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    const QPoint pen(margin, margin + metrics.ascent());
    {
        QPainter g(&picture);
        g.setFont(font);
        g.setPen(Qt::black);
        g.drawText(pen, text);
    }
    int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // A faint edge of anti-aliasing is no ink a reader sees.
            if (qAlpha(line[x]) < 64)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return QRectF(left / ratio - pen.x(), top / ratio - pen.y(), (right - left + 1) / ratio,
                  (bottom - top + 1) / ratio);
}

// True when the text's ink, drawn from x 0, ends within `width` pixels at
// device pixel ratios 1 and 2.
inline bool inkFitsWidth(const QFont& font, const QString& text, int width)
{
    for (const qreal ratio : {1.0, 2.0}) {
        const QRectF ink = textInk(font, text, ratio);
        if (!ink.isEmpty() && ink.right() > width)
            return false;
    }
    return true;
}

// True when the ink of the label's first and last lines stays inside the
// label at device pixel ratios 1 and 2: accents over capitals are not cut
// at its top, descenders not at its bottom.
inline ::testing::AssertionResult labelInkInside(const QLabel& label)
{
    const QString text = label.text();
    if (text.isEmpty())
        return ::testing::AssertionSuccess();
    const QFontMetrics metrics(label.font());
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    const QRect lines = metrics.boundingRect(room, flags, text);
    const QStringList parts = text.split(QLatin1Char('\n'));
    for (const qreal ratio : {1.0, 2.0}) {
        // Each line's tallest and deepest ink, as its first or last line would show it.
        const QRectF first = textInk(label.font(), parts.front(), ratio);
        const QRectF last = textInk(label.font(), parts.back(), ratio);
        const qreal top = lines.top() + metrics.ascent() + first.top();
        const qreal bottom = lines.bottom() + 1 - metrics.descent() + last.bottom();
        if (!first.isEmpty() && top < 0)
            return ::testing::AssertionFailure() << "the top of \"" << parts.front().toStdString() << "\" is cut at "
                                                 << ratio << "x by " << -top << " pixels";
        if (!last.isEmpty() && bottom > label.height())
            return ::testing::AssertionFailure() << "the bottom of \"" << parts.back().toStdString()
                                                 << "\" is cut at " << ratio << "x by " << bottom - label.height()
                                                 << " pixels";
    }
    return ::testing::AssertionSuccess();
}

// The label's text (one line) reads whole: it fits at both ratios, or it
// ends in an ellipsis, fits, and the tooltip holds the whole text it shows
// the start of. `whole`, when given, is the text the label must show.
inline ::testing::AssertionResult labelReadsWhole(const QLabel& label, const QString& whole = QString())
{
    const QString shown = label.text();
    const QString expected = whole.isEmpty() ? shown : whole;
    const int room = label.contentsRect().width() - 2 * label.margin() - std::max(0, label.indent());
    if (!inkFitsWidth(label.font(), shown, room))
        return ::testing::AssertionFailure() << "\"" << shown.toStdString() << "\" is wider than its "
                                             << room << " pixels";
    if (shown == expected)
        return ::testing::AssertionSuccess();
    const QString ellipsis(QChar(0x2026));
    if (!shown.endsWith(ellipsis) || !expected.startsWith(shown.chopped(1)))
        return ::testing::AssertionFailure() << "shows \"" << shown.toStdString() << "\" for \""
                                             << expected.toStdString() << "\"";
    if (label.toolTip() != expected)
        return ::testing::AssertionFailure() << "\"" << shown.toStdString() << "\" has the tooltip \""
                                             << label.toolTip().toStdString() << "\"";
    return ::testing::AssertionSuccess();
}

} // namespace vx::sim
