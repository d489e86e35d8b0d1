#pragma once
// One envelope graph of the editor: attack time, decay time, sustain level
// and release time of one envelope generator, drawn as a filled line over a
// background picture, with three handles the mouse can drag.
//
// The graph works in an area (EWidth x EHeight at Eleft, ETop of the canvas).
// Five points: 0 the start, 1 the peak (attack), 2 the end of the decay at
// the sustain level, 3 the end of a fixed 80-unit sustain segment, 4 the end
// of the release. Stages map onto points as the program values are held:
//   stage 0 attack time   -> ValueX(1)      stage 2 sustain level -> ValueY(2)
//   stage 1 decay time    -> ValueX(2)      stage 3 release time  -> ValueX(4)
// Times and levels are 0..127; one value unit is Scale = (EHeight - 6) / 127
// pixels, and x positions add up point after point, truncated at each step.
//
// All drawing goes into the off-screen picture SLF when a value changes (and
// at the release of a handle); the paint event only copies SLF. A drag sends
// each new value through the parameter sender (kind 1); the sender puts the
// value back here through SetValue, so the graph never moves itself.

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>

namespace vx {

class ParamChangeSink;

class EnvClass : public QWidget {
public:
    static constexpr int kPoints = 13;   // arrays 0..12; points 0..4 are drawn
    static constexpr int kBoxes = 11;    // Box 0..10
    static constexpr std::int64_t kSustainLength = 80;

    // `background` is the picture drawn under the envelope (EnvBkNew); it
    // must outlive the graph. `sink` receives the edits; may be null.
    EnvClass(const QImage& background, ParamChangeSink* sink, QWidget* parent = nullptr);

    void Initialize(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
                    std::int64_t lines, bool hasBk, bool hasGrid);
    void InitializePar(std::int64_t attack, std::int64_t decay, std::int64_t sustain, std::int64_t release);
    // One stage from a program value, then a redraw; any other stage only redraws.
    void SetValue(std::int64_t stage, std::int64_t value);
    void SetValueX(std::int64_t index, std::int64_t value);
    // Levels outside MinY..MaxY are ignored (not clamped).
    void SetValueY(std::int64_t index, std::int64_t value);
    void ValueChangedX(std::int64_t index, std::int64_t value);
    void ValueChangedY(std::int64_t index, std::int64_t value);
    void PaintMeP();
    void reDraw(bool eraseBackground);
    void setBounds(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height);
    void ParEnvel(QPainter& g);

    // Mouse in canvas pixels; MouseDown answers whether the press took a handle.
    bool MouseDown(std::int64_t x, std::int64_t y);
    void MouseDrag(std::int64_t x, std::int64_t y);
    void MouseUp();

    // The stage value a graph holds (what SetValue stored): for tests and the refresh.
    std::int64_t stageValue(std::int64_t stage) const;

    std::int64_t Eleft = 0, ETop = 0, EWidth = 0, EHeight = 0;
    float ScaleWN = 1.0f;
    float Scale = 0.0f;
    std::int64_t NumberOfLines = 3;
    std::int64_t MaxX = 127, MinY = 0, MaxY = 127;
    std::int64_t offset = 0;
    std::array<std::int64_t, kPoints> ValueX{}, ValueY{}, XX{}, YY{};
    std::array<bool, kBoxes> Box{};
    std::array<bool, kPoints> SkipY{};
    std::int64_t Par1 = 0, Par2 = 0, Par3 = 0, Par4 = 0;
    bool Down = false;
    bool DragOn = false;
    std::int64_t DownIndex = 0;
    std::int64_t CurrentX = 0, CurrentY = 0;
    std::int64_t DValX = 0, DvalY = 0;
    std::int64_t xxx = 0, yyy = 0;
    QImage SLFbk;
    QImage SLF;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void recomputeX();
    void recomputeY();
    QImage newPicture() const;

    const QImage& m_background;
    ParamChangeSink* m_sink;
    qreal m_ratio = 1.0; // device pixel ratio SLF and SLFbk are made for
};

} // namespace vx
