#pragma once
// The Morpher's XY pad: a 170 x 170 square on which dragging sets two
// assignable program parameters at once, X from the left edge (0) to the
// right edge (the parameter's maximum), Y from the bottom edge (0) to the
// top edge (its maximum). The values go to the parameters' own controls,
// which show them and send them to the synthesizer as parameter changes;
// an axis whose value did not change sends nothing.
//
// A drag only counts when its press landed strictly inside the pad (1-169
// on both axes); the pointer may then leave the pad, its position held to
// 0-170. The crosshair follows the last position used, not the parameters'
// values: a change made elsewhere does not move it.

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace vx {

class PadClass : public QWidget {
public:
    static constexpr std::int64_t kSpan = 170;

    struct Services {
        // The highest value the generators give parameter i.
        std::function<std::int64_t(std::int64_t)> maxOf;
        // The parameter's control takes the value and sends it.
        std::function<void(std::int64_t param, std::int64_t value)> setParam;
        // An axis (0 X, 1 Y) was given a parameter: its button is captioned.
        std::function<void(int axis, std::int64_t param)> assigned;
    };

    // The background at its own size and, for screens of device pixel ratio
    // above 1, at twice the size (may be null).
    PadClass(Services services, QImage background, QImage background2x, QWidget* parent);

    // The value a position 0-170 gives a parameter of that maximum: the
    // position scaled in single precision and truncated, 0 at position 0
    // and the maximum at 170.
    static std::int64_t padValue(std::int64_t position, std::int64_t max);

    void SetPadX(std::int64_t param);
    void SetPadY(std::int64_t param);
    // Computes and hands on both values for a pointer position already held
    // to 0-170, X before Y, and redraws the crosshair.
    void Pad_Drag(std::int64_t x, std::int64_t y);

    std::int64_t Pad_Y = 0;
    std::int64_t Pad_X = 0;
    std::int64_t Pad_ParX = 0;
    std::int64_t Pad_ParY = 0;
    std::int64_t Pad_ValueY = 0;
    std::int64_t Pad_ValueX = 0;
    bool Pad_ON = false;
    std::int64_t m_Pad_ValueX = 0;
    std::int64_t m_Pad_ValueY = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Services m_services;
    QImage m_background;
    QImage m_background2x;
};

} // namespace vx
