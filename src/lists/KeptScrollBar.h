#pragma once
// The lists' stock scroll bar, drawn once per look: the style's drawing is
// kept as a picture at the screen's density, keyed by everything the style
// reads (state, hovered and pressed parts, range, value, page, size, palette,
// ratio), so a repaint that finds the bar unchanged is a copy. What shows is
// the style's own drawing, pixel for pixel. While the pointer is over the
// bar or its slider is held, the stock drawing runs (hover and press are
// the stock bar's own state).

#include <QImage>
#include <QScrollBar>
#include <QString>

namespace vx {

class KeptScrollBar final : public QScrollBar {
    Q_OBJECT
public:
    explicit KeptScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Draws the bar as the style does, keeping nothing.
    void paintAnew(QPainter& painter) const;
    // How many times the style drew the bar (for tests).
    int styleDraws() const { return m_styleDraws; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString lookKey(qreal ratio) const;

    QImage m_kept;
    QString m_keptKey;
    int m_styleDraws = 0;
};

} // namespace vx
