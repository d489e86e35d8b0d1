#pragma once
// Draws program-parameter controls (QvzVirCont) into their owner's painter:
// a group panel of the editor or a stand-alone one-parameter control.
//
// A control is drawn at its own rectangle (GetImage) or at any point (Paint):
// first the slice of the model background behind it (from background row
// Top for group 0 and Top + 120 for every other group), then the part of its
// kind, then, when the control prints its own caption, the caption:
//
//   0    value box: box pictures, value text 11 px light blue, baseline +13
//   3    small knob: strip frame KnobIndex centred on a 36-px knob, value
//        text 10 px black, baseline +50
//   34   effect knob: strip frame xValue at x + 40, no text
//   87   tiny display (41 high): value text, baseline +24
//   88   small display (51 high): value number (1-based) +24, text +35
//   89   medium display (65 high): type number "000" +24, name +35,
//        family in bold red +58 (no number or family for a type in none)
//   101  LED button: lamp lit for 1 or 2, dark for 0, none otherwise
//   102  switch pair: selector frame xValue (1-3), frame 0 otherwise
//   202  step grid: a second background slice at x + 200, then LAST STEP
//        lamps 40 px apart with their step numbers above
//
// Texts are in the platform's UI font at pixel sizes; a centred text starts
// at x + trunc((width - text width) / 2). Pictures are drawn by logical
// rectangles, so a painter on a screen of device pixel ratio 2 gets the
// twice-size pictures pixel for pixel (ControlArt). Drawing formats no
// value except the display and step numbers: the value text and the knob
// frame are made when the value is set. Drawing changes no field.

#include <QColor>
#include <QPainter>
#include <QRect>

#include <cstdint>

#include "controls/ControlArt.h"
#include "controls/ControlParts.h"
#include "controls/KeptTexts.h"
#include "params/QvzVirCont.h"

namespace vx {

class VX_Module;

class ParamControlPainter {
public:
    // `model` supplies LAST STEP for the step grid (all eight steps show
    // without it). Both must outlive the painter; needs a GUI application.
    explicit ParamControlPainter(const ControlArt& art, const VX_Module* model = nullptr);

    // The control at its own Left, Top.
    void GetImage(QPainter& g, const QvzVirCont& c) const;
    // A visible control at (x, y): PaintCnt, then PaintCap. An invisible
    // control draws nothing.
    void Paint(QPainter& g, const QvzVirCont& c, std::int64_t x, std::int64_t y) const;
    // Background slice and the part of the kind. Nothing for a control
    // without a picture (zero width or height).
    void PaintCnt(QPainter& g, const QvzVirCont& c, std::int64_t x, std::int64_t y) const;
    // The two halves of PaintCnt: what never changes with the value (the
    // background slices), and the part of the kind, which does. A panel that
    // keeps its still layer as a picture draws the first into it once and
    // only the second at each repaint.
    void PaintSlice(QPainter& g, const QvzVirCont& c, std::int64_t x, std::int64_t y) const;
    void PaintPart(QPainter& g, const QvzVirCont& c, std::int64_t x, std::int64_t y) const;
    // The caption of a value box, small knob or LED button whose NoCap is
    // false, 10 px black, centred, baseline y + CapTop.
    void PaintCap(QPainter& g, const QvzVirCont& c, std::int64_t x, std::int64_t y) const;

    void DrawLabel(QPainter& g, const QvzVirCont& c, std::int64_t x, std::int64_t y) const;
    void DrawLCDtn(QPainter& g, const QvzVirCont& c, std::int64_t x, std::int64_t y) const;
    void DrawLCDsm(QPainter& g, const QvzVirCont& c, std::int64_t x, std::int64_t y) const;
    void DrawLCDmd(QPainter& g, const QvzVirCont& c, std::int64_t x, std::int64_t y) const;
    void DrawArp(QPainter& g, const QvzVirCont& c, std::int64_t x, std::int64_t y) const;

    // The control's rectangle in its panel (what a panel invalidates).
    static QRect controlRect(const QvzVirCont& c);
    // The oscillator family label of a type number ("ANALOG", "TZGS",
    // "PCM", "MIC IN"), or empty for a type in none (0 among them).
    static const char* oscFamily(std::int64_t type, bool arc);
    // Steps the grid shows: LAST STEP limited to 0..8.
    std::int64_t shownSteps() const;

    // Text colours.
    static constexpr QRgb kValueBoxText = ControlParts::kValueStripText;
    static constexpr QRgb kDisplayText = 0xA4D6FF;
    static constexpr QRgb kDisplayFace = 0x090909;
    static constexpr QRgb kFamilyText = 0xFF0000;

private:
    void drawDisplay(QPainter& g, const QvzVirCont& c, std::int64_t x, std::int64_t y, int height, PictureId left,
                     PictureId right) const;
    void centred(QPainter& g, KeptTexts& font, const QString& text, float width, std::int64_t x,
                 std::int64_t baseline) const;

    const ControlArt& m_art;
    const VX_Module* m_model;
    // Texts are laid out once and kept: drawing keeps them, hence mutable.
    mutable KeptTexts m_text10, m_text11, m_text11Bold;
};

} // namespace vx
