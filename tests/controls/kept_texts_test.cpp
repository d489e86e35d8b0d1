// Kept texts draw what QPainter::drawText draws, pixel for pixel, and
// measure what QFontMetrics measures: for the fonts the windows use, texts
// with and without kerning pairs, ligatures, spaces and control characters,
// whole and half-pixel positions, shifted painters, on a busy background, at
// device pixel ratios 1, 2, 3 and 1.5. What they keep stays bounded.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "base/UiFonts.h"
#include "controls/KeptTexts.h"
#include "support/SimEventLoop.h"

namespace vx {
namespace {

// A background of every colour, so that a glyph blended differently shows.
QImage busyPicture(qreal ratio)
{
    QImage image(QSize(int(240 * ratio), int(48 * ratio)), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x * 7 + y * 3) & 255, (x * 13) & 255, (y * 5 + x) & 255);
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

enum class Way { DrawText, Kept };

QImage drawn(KeptTexts& kept, const QString& text, QPointF at, QPointF shift, QColor pen, qreal ratio, Way way)
{
    QImage image = busyPicture(ratio);
    QPainter g(&image);
    g.translate(shift);
    g.setPen(pen);
    if (way == Way::Kept) {
        kept.draw(g, at, text);
    } else {
        g.setFont(kept.font());
        g.drawText(at, text);
    }
    return image;
}

TEST(KeptTexts, DrawWhatDrawTextDraws)
{
    sim::ensureApp();
    const QFont fonts[] = {systemFont(10), systemFont(11), systemFont(11, true), systemFont(13, true),
                           helveticaFont(12)};
    const QString texts[] = {QStringLiteral("SEMITONE"), QStringLiteral("-46"), QStringLiteral("+0.79"),
                             QStringLiteral("AVA To WAVE"), QStringLiteral("fi ffl"), QStringLiteral(" L64 "),
                             QStringLiteral("Caf\u00e9 \u00c9t\u00e9"), QStringLiteral("two\nlines"),
                             QStringLiteral("tab\there"), QString()};
    const QPointF places[] = {{3, 14}, {17, 31}, {10.5, 20}};
    const QPointF shifts[] = {{0, 0}, {5, 3}};
    for (const qreal ratio : {1.0, 2.0, 3.0, 1.5}) {
        for (const QFont& font : fonts) {
            KeptTexts kept(font);
            for (const QString& text : texts) {
                for (const QPointF at : places) {
                    for (const QPointF shift : shifts) {
                        const QColor pen = at.x() > 10 ? QColor(0xA4D6FF) : QColor(Qt::black);
                        // Twice: laying out, then drawing what was kept.
                        const QImage want = drawn(kept, text, at, shift, pen, ratio, Way::DrawText);
                        for (int time = 0; time < 2; ++time) {
                            EXPECT_EQ(drawn(kept, text, at, shift, pen, ratio, Way::Kept), want)
                                << "ratio " << ratio << " font " << font.pixelSize() << (font.bold() ? " bold" : "")
                                << " text \"" << text.toStdString() << "\" at " << at.x() << "," << at.y()
                                << " shift " << shift.x() << " time " << time;
                        }
                    }
                }
            }
        }
    }
}

TEST(KeptTexts, MeasureWhatTheFontMetricsMeasure)
{
    sim::ensureApp();
    for (const QFont& font : {systemFont(10), systemFont(12, true), helveticaFont(11)}) {
        KeptTexts kept(font);
        for (const QString& text : {QStringLiteral("ANALOG TUNING"), QStringLiteral("AVA"), QStringLiteral("1"),
                                    QStringLiteral("REV / DELAY"), QString()}) {
            for (int time = 0; time < 2; ++time) {
                EXPECT_EQ(kept.advance(text), QFontMetrics(font).horizontalAdvance(text)) << text.toStdString();
                EXPECT_EQ(kept.advanceF(text), QFontMetricsF(font).horizontalAdvance(text)) << text.toStdString();
            }
        }
    }
}

TEST(KeptTexts, KeepAtMostTheirBoundWhateverIsDrawn)
{
    sim::ensureApp();
    KeptTexts kept(systemFont(10));
    QImage image = busyPicture(1.0);
    QPainter g(&image);
    for (int value = -5000; value < 5000; ++value) {
        const QString text = QString::number(value);
        kept.draw(g, QPointF(2, 12), text);
        kept.advance(text);
        ASSERT_LE(kept.count(), KeptTexts::kMaxKept) << value;
    }
    EXPECT_GT(kept.count(), 0);
}

} // namespace
} // namespace vx
