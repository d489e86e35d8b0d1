#include "controls/KeptTexts.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

namespace vx {

namespace {

// Texts a static text would lay out differently: line and paragraph breaks,
// tabs and the other control characters.
bool plainLine(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0) || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

} // namespace

KeptTexts::KeptTexts(const QFont& font)
    : m_font(font)
    , m_metrics(font)
    , m_metricsF(font)
{
}

KeptTexts::Kept& KeptTexts::kept(const QString& text)
{
    auto found = m_texts.find(text);
    if (found != m_texts.end())
        return *found;
    if (m_texts.size() >= kMaxKept)
        m_texts.clear();
    return *m_texts.insert(text, Kept{});
}

int KeptTexts::advance(const QString& text)
{
    Kept& k = kept(text);
    if (!k.advance)
        k.advance = m_metrics.horizontalAdvance(text);
    return *k.advance;
}

qreal KeptTexts::advanceF(const QString& text)
{
    Kept& k = kept(text);
    if (!k.advanceF)
        k.advanceF = m_metricsF.horizontalAdvance(text);
    return *k.advanceF;
}

bool KeptTexts::drawsAlike(const QPainter& g)
{
    // Whole device pixels per logical pixel, the same both ways, nothing
    // turned: the glyphs land where drawText puts them.
    const QTransform device = g.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() != device.m22())
        return false;
    const qreal scale = device.m11();
    return scale >= 1.0 && scale == std::floor(scale);
}

void KeptTexts::draw(QPainter& g, const QPointF& at, const QString& text)
{
    g.setFont(m_font);
    if (text.isEmpty() || !plainLine(text) || !drawsAlike(g)) {
        g.drawText(at, text);
        return;
    }
    Kept& k = kept(text);
    if (!k.laid) {
        k.laid.emplace(text);
        k.laid->setTextFormat(Qt::PlainText);
    }
    // A static text is placed by the top of its line, one ascent above the baseline.
    if (!m_ascent)
        m_ascent = m_metricsF.ascent();
    g.drawStaticText(QPointF(at.x(), at.y() - *m_ascent), *k.laid);
}

} // namespace vx
