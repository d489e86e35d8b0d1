#pragma once
// The on-screen piano's keyboard: an owner-drawn canvas of key pictures that
// lights and unlights single keys and turns mouse presses, drags and
// releases into key events. Keys are numbered from the left end, 0 (a C) to
// 127 (a G); the canvas knows nothing of MIDI (its window adds the
// transpose and sends the notes). Geometry: keyboard/PianoGeometry.h.
//
// Mouse: a left press on a key raises Key_ON and lights it (a press on the
// key lit last raises nothing). With DragMe, a drag that reaches another key
// does the same, so a glissando lights every key it crosses. The release
// unlights every lit key, lowest first, and raises Key_OFF for each, also
// for keys the window lit for notes played elsewhere and for keys this press
// played whose light was taken away meanwhile. A press the canvas does not
// take (another button, outside the keys) is followed by nothing; another
// button pressed or released while a key is held changes nothing; a canvas
// hidden while a press is held releases it as the mouse would.
//
// Drawing: every shown key is composed into an off-screen picture of the
// canvas's present size and density, made again whenever either changes,
// so the keyboard is whole at every width. Lighting a key redraws the keys
// under its rectangle into the picture (in ascending order, so every black
// key lies over the white keys beside it) and repaints only that rectangle.
// A key is shown when its left edge lies within the canvas.

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>

namespace vx {

class ControlArt;

class GrandPiano_Class : public QWidget {
    Q_OBJECT
public:
    // Presses below this row are not taken (the keys are 94 rows high).
    static constexpr int kPressRows = 96;

    explicit GrandPiano_Class(ControlArt& art, QWidget* parent = nullptr);

    // The key under the canvas point (PianoGeometry::PianoZone).
    static std::int64_t PianoZone(std::int64_t x, std::int64_t y);
    // Lights / unlights key 0-127 (others are ignored); redraw also repaints
    // its rectangle now, false leaves the repaint to the caller.
    void PaintKeyDN(std::int64_t key, bool redraw);
    void PaintKeyUP(std::int64_t key, bool redraw);
    void reDraw(bool erase = false);
    void reDrawRect(int x, int y, int w, int h, bool erase = false);

    // True when key 0-127 is shown (its left edge lies within the canvas).
    bool isShown(std::int64_t key) const;

    bool DragMe = false;            // a drag plays every key it reaches
    std::int64_t xqx = 0;           // x of the last handled press or drag position; -1 after a release
    std::array<bool, 128> KON{};    // lit keys
    std::int64_t LastN = -1;        // the key lit last; -1 when the last change unlit one

signals:
    void Key_OFF(std::int64_t key);
    void Key_ON(std::int64_t key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setLit(std::int64_t key, bool lit, bool redraw);
    // Draws every shown key that meets `area` into the picture, lowest first.
    void PaintKeyALL(const QRect& area);
    // The picture at the canvas's size and the ratio, made (and drawn) anew when it differs.
    void ensureBuffer(qreal ratio);
    bool insideForPress(std::int64_t x, std::int64_t y) const;
    void release();
    // Key_ON, then lit: a key reached by the press or the drag.
    void play(std::int64_t key);

    ControlArt& m_art;
    QImage BUFF;
    bool m_pressTaken = false;
    std::array<bool, 128> m_played{}; // keys played since the press was taken
};

} // namespace vx
