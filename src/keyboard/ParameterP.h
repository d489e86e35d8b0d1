#pragma once
// The wheel slider of the on-screen piano: a picture-drawn vertical slider
// (the track SliderVBlue with the thumb ThumbBlue on it) that turns a
// vertical mouse drag into a value between Min and Max and tells its owner
// with ValueChanged. Kind 30 is the modulation wheel, kind 31 the pitch
// wheel, which starts at 64 (its owner brings it back there at the mouse's
// release, announced by MouseUp). Any other kind draws nothing and takes no
// mouse. No keyboard input, no mouse wheel. A drag ends (MouseUp) at the left
// button's release, whatever other button came and went meanwhile, or when
// the slider is hidden (its window closed) during it.
//
// The slider takes the track picture's size; the thumb's travel is the
// track's height less the thumb's, and the point the mouse holds lies 10
// pixels below the thumb's top (PianoGeometry::wheelValue).

#include <QWidget>

#include <cstdint>

namespace vx {

class ControlArt;

class ParameterP : public QWidget {
    Q_OBJECT
public:
    static constexpr int kModulation = 30;
    static constexpr int kPitch = 31;
    static constexpr std::int64_t kPitchCentre = 64;
    static constexpr int kThumbLeft = 4;

    ParameterP(ControlArt& art, int kind, QWidget* parent = nullptr);

    // Sets the range; the pitch wheel then goes to its centre.
    void SetMinMax(std::int64_t min, std::int64_t max);
    // Stores v; a value of 0 or more that differs from the one drawn is
    // drawn. Raises nothing: whoever sets a value sends what it needs itself.
    void SetValue(std::int64_t v);
    void reDraw(bool erase = false);

    std::int64_t Value = 0;
    std::int64_t Min = 0;
    std::int64_t Max = 127;
    std::int64_t mValue = -99;  // the value drawn last
    int CntType = 0;

signals:
    void ValueChanged();
    void MouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool isWheel() const { return CntType == kModulation || CntType == kPitch; }
    int trackHeight() const;
    int thumbHeight() const;

    ControlArt& m_art;
    bool m_pressTaken = false;
};

} // namespace vx
