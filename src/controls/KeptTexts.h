#pragma once
// The texts of one font that a window draws at every repaint (captions,
// value texts, titles), kept laid out. Laying a text out (shaping it into
// glyphs and positions) costs more than drawing its glyphs, and an editor
// page draws several hundred texts that seldom change; a kept text is laid
// out once and drawn from its glyphs after that (QStaticText).
//
// A kept text draws the very pixels QPainter::drawText(QPointF, QString)
// draws, on painters that map logical pixels onto whole device pixels
// (device pixel ratio 1, 2, 3 ...). Anywhere else (a fractional ratio, a
// rotation), and for texts holding control characters (which a static text
// would take as line breaks), it simply calls drawText.
//
// At most kMaxKept texts are kept; the next new text starts the keeping
// afresh, so value texts swept through by a knob cannot grow it for good.

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPointF>
#include <QStaticText>
#include <QString>

#include <optional>

class QPainter;

namespace vx {

class KeptTexts {
public:
    static constexpr qsizetype kMaxKept = 512;

    // Measuring and drawing need a GUI application; making one does not.
    explicit KeptTexts(const QFont& font);

    const QFont& font() const { return m_font; }

    // QFontMetrics(font).horizontalAdvance(text), kept.
    int advance(const QString& text);
    // QFontMetricsF(font).horizontalAdvance(text), kept.
    qreal advanceF(const QString& text);

    // Sets the painter's font and draws the text with the left end of its
    // baseline at `at`, as g.drawText(at, text) would.
    void draw(QPainter& g, const QPointF& at, const QString& text);

    // The number of texts kept.
    qsizetype count() const { return m_texts.size(); }

    // True when a static text draws what drawText draws on this painter.
    static bool drawsAlike(const QPainter& g);

private:
    struct Kept {
        std::optional<QStaticText> laid;
        std::optional<int> advance;
        std::optional<qreal> advanceF;
    };
    Kept& kept(const QString& text);

    QFont m_font;
    QFontMetrics m_metrics;
    QFontMetricsF m_metricsF;
    std::optional<qreal> m_ascent; // measured at the first draw
    QHash<QString, Kept> m_texts;
};

} // namespace vx
