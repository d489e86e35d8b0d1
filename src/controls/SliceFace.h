#pragma once
// The face of a picture-slice button: a left slice drawn at its own size and
// a right slice (10 wide) over its right end, on a fresh transparent picture
// lifted by 15 in brightness; the pressed face is that picture lowered by
// 30. Faces are kept by size, device pixel ratio and state, so a repaint
// composes nothing it has composed before.

#include <QImage>

#include <cstdint>
#include <map>
#include <tuple>

namespace vx {

// A copy of the picture with `delta` added to red, green and blue of every
// pixel (limited to 0..255); opacity is kept, a transparent pixel stays so.
QImage brightnessShifted(const QImage& picture, int delta);

// Right slices are this wide; the right slice starts at width - 10.
inline constexpr int kRightSliceWidth = 10;

class SliceFaceCache {
public:
    // The released (pressed = false) or pressed face of width x height
    // logical pixels at the slices' device pixel ratio.
    const QImage& face(const QImage& left, const QImage& right, int width, int height, bool pressed);
    void clear() { m_faces.clear(); }

private:
    // (width, height, ratio x 100, pressed, left key, right key)
    using Key = std::tuple<int, int, int, bool, qint64, qint64>;
    std::map<Key, QImage> m_faces;
};

} // namespace vx
