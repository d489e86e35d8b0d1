#pragma once
// Window arrangement: the fixed numbers of the editor window's layout and
// the placing of a window centred on the main screen.
//
// The editor pane sits at (0, 120), as wide as the window and 732 high; the
// page bar runs from x 310 to the window's right edge; the logo keeps 20
// pixels from the right edge but never starts left of 680. The editor window
// opens 1200 wide on a screen exactly 1200 wide, 1254 wide on a screen of
// 1254 or more, and 1024 wide otherwise.

#include <cstdint>

class QWidget;

namespace vx::T48FunctionsModule {

inline constexpr std::int64_t kEditLeft = 0;
inline constexpr std::int64_t kEditTop = 120;
inline constexpr std::int64_t kEditHeight = 732;
inline constexpr std::int64_t kLogoMinLeft = 680;
inline constexpr std::int64_t kLogoRightGap = 20;

constexpr std::int64_t Edit_Top()
{
    return kEditTop;
}

// low when value < low; else high when value > high; else value.
constexpr std::int64_t AssertSize(std::int64_t value, std::int64_t low, std::int64_t high)
{
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

// The page bar's width for a window W wide (its left edge at barLeft).
constexpr std::int64_t barWidth(std::int64_t W, std::int64_t barLeft)
{
    return W - barLeft;
}

// The logo's left edge for a window W wide.
constexpr std::int64_t logoLeft(std::int64_t W, std::int64_t logoWidth)
{
    const std::int64_t left = W - logoWidth - kLogoRightGap;
    return left < kLogoMinLeft ? kLogoMinLeft : left;
}

// The editor window's opening width for the main screen's available width.
constexpr std::int64_t editorWidthFor(std::int64_t availableWidth)
{
    if (availableWidth == 1200)
        return 1200;
    return availableWidth >= 1254 ? 1254 : 1024;
}

// Shows the window, then puts it in the middle of the main screen's
// available area (never left of or above its corner).
void CenterWithSize(QWidget& window);

} // namespace vx::T48FunctionsModule
