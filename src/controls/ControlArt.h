#pragma once
// The pictures the owner-drawn controls are drawn from, chosen for the device
// pixel ratio of what is being painted: on a screen of ratio above 1 the
// generator's twice-size pictures (device pixel ratio 2) when they exist, the
// ordinary ones otherwise. A picture is decoded, and the start-up pictures
// of a density built, only when something is first drawn at that density. Layout stays in logical pixels either way (see
// PaintBlit.h), so the controls have the same geometry on every screen.

#include <QImage>

#include "base/Pictures.h"

namespace vx {

class ControlArt {
public:
    // `pictures` must outlive this object.
    explicit ControlArt(Pictures& pictures);

    Pictures& pictures() const { return m_pictures; }

    // A picture of the resources.
    const QImage& picture(PictureId id, qreal ratio) const;
    // The model background behind every parameter control: arcBack for the
    // Vortalux ARC, vxBack for the first model.
    const QImage& background(bool arc, qreal ratio) const;
    // Knob strips: small (55 frames of 56 x 56, 56 apart), large (81 x 81,
    // 82 apart), effect (120 x 120, 121 apart, frame n = effect type n).
    const QImage& knobSmall(qreal ratio) const;
    const QImage& knobLarge(qreal ratio) const;
    const QImage& knobEffect(qreal ratio) const;
    // The masked lamps: horizontal 36 x 15 (LED buttons, step grid),
    // vertical 28 x 50 (category buttons), and the four-frame selector.
    const QImage& lampH(bool lit, qreal ratio) const;
    const QImage& lampV(bool lit, qreal ratio) const;
    const QImage& selector(qreal ratio) const;

    // True when pictures for the ratio are twice-size ones.
    static bool wantsDouble(qreal ratio) { return ratio > 1.0; }

private:
    // A start-up picture at the ratio's density: the twice-size one for a
    // ratio above 1 when it exists, else the one at ratio 1.
    const QImage& startUp(QImage Pictures::Twice::*twice, QImage Pictures::*single, qreal ratio) const;

    Pictures& m_pictures;
};

} // namespace vx
