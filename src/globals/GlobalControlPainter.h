#pragma once
// Draws the global-parameter controls (QvzGlbCont). Each control paints itself
// into a picture of its own size (its ImageX), kept here by entry number and
// made anew whenever the control is laid out again; the group panel copies the
// finished picture onto its surface (GetImage).
//
// A paint redraws the whole picture: the slice of the model background behind
// the control (the panel's background tiles the same picture from its row 300,
// so the slice is taken where the panel shows it and no seam appears), then
// the part of the kind, then the control's own caption:
//
//   0   value box: label strip (LabelBoxL cut to width - 1, LabelBoxR as its
//       right edge), value text 11 px #BAD8FC centred at baseline 13
//   1   LED: LED_Rect0 for 0, LED_Rect1 for 1 and 2, 20 x 12 at (0, 2);
//       caption 10 px black at (26, 12)
//   3   small knob: strip frame KnobIndex at trunc((width - 36) / 2), value
//       text 10 px black centred at baseline 50, caption at baseline 61
//   91  favourite slot: LabelGFav, the program number without leading zeros
//       centred at baseline 13 and the name at 26, both 12 px white
//
// Pictures are made at the device pixel ratio of the panel that shows them,
// from the pictures ControlArt picks for that ratio; the knob, the value strip
// and the centred texts are drawn as the program controls draw them.

#include <QImage>
#include <QPainter>
#include <QRect>

#include <array>
#include <cstdint>
#include <functional>

#include "controls/KeptTexts.h"
#include "globals/GlobalParams.h"

namespace vx {

// The global panels' background starts at this row of the model background.
inline constexpr int kGlobalBackgroundRow = 300;

class ControlArt;

class GlobalControlPainter {
public:
    // `isArc` answers whether the Vortalux ARC is the selected model (its
    // background is drawn) at the moment of painting. `art` must outlive the
    // painter; needs a GUI application.
    GlobalControlPainter(const ControlArt& art, std::function<bool()> isArc);

    // Pictures are made for this device pixel ratio (1 unless the screen's is higher).
    void setDevicePixelRatio(qreal ratio) { m_ratio = ratio > 0 ? ratio : 1.0; }

    // A visible control repaints its picture; an invisible one nothing.
    void Paint(const QvzGlbCont& c);
    // Copies a visible control's picture onto g at (Left, Top).
    void GetImage(QPainter& g, const QvzGlbCont& c);
    // The control's picture (null until the control is laid out).
    const QImage& ImageX(const QvzGlbCont& c);

    static QRect controlRect(const QvzGlbCont& c);

    // Text colours.
    static constexpr QRgb kFavouriteText = 0xFFFFFF;

private:
    void PaintCnt(QPainter& g, const QvzGlbCont& c);
    void PaintCap(QPainter& g, const QvzGlbCont& c);
    void DrawLabel(QPainter& g, const QvzGlbCont& c);
    void DrawLabGF(QPainter& g, const QvzGlbCont& c);
    // The picture slot of a laid-out control, made when its layout changed.
    QImage* slot(const QvzGlbCont& c);

    const ControlArt& m_art;
    std::function<bool()> m_isArc;
    KeptTexts m_text10, m_text11, m_text12;
    qreal m_ratio = 1.0;
    std::array<QImage, kGlobalEntryCount> m_images;
    std::array<std::uint64_t, kGlobalEntryCount> m_generation{};
    std::array<qreal, kGlobalEntryCount> m_imageRatio{};
};

} // namespace vx
