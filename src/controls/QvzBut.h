#pragma once
// The owner-drawn push button of nearly every window.
//
// A click (a release inside after a press on it) either hands the button's
// command code to the command dispatcher, or, for code 9999, raises Changed
// for the owner to act on. A button with menu items opens its menu on the
// press instead, below its bottom-left corner, through the pop-up menus its
// owner gives it (none given: no menu, no choice), and reports the chosen
// item's position (PopMenu); it never looks pressed.
//
// Looks (Style): 0 flat colours with a one-pixel bevel and lit/pressed faces;
// 9 a background picture in two rounded outlines; 201 and 202 faces made of
// the ButtSlvL/ButtSlvR (15 high) or ButtSlvL18/ButtSlvR18 slices, darker
// while pressed; any other style paints nothing, so the parent shows through
// wherever the button paints nothing. Captions in the UI font at FontSize
// pixels, baseline topOffset + FontSize, centred when Justific is not 0
// (starting at trunc((W - text width) / 2), possibly left of the button).
//
// Setting fields or calling the setters never raises an event; only the
// user's mouse does (or a direct call of Clicked).

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

#include "controls/ControlArt.h"
#include "base/Dialogs.h"
#include "controls/SliceFace.h"
#include "params/Codes.h"

namespace vx {

class QvzBut : public QWidget {
    Q_OBJECT
public:
    static constexpr std::int64_t kNoCommand = CommandCode::kNone;
    static constexpr std::int64_t kStyleFlat = 0;
    static constexpr std::int64_t kStylePicture = 9;
    static constexpr std::int64_t kStyleSlices = 201;
    static constexpr std::int64_t kStyleSlices18 = 202;

    // The command dispatcher: (button index, command code, 0, 0).
    using CommandSink = std::function<void(std::int64_t, std::int64_t, std::int64_t, std::int64_t)>;

    explicit QvzBut(ControlArt& art, QWidget* parent = nullptr);

    // Caption, command code and style; the slice styles also set the
    // caption (centred, 11 px, baseline 12) and their colours. No repaint.
    void SetMe(const QString& caption, std::int64_t command, std::int64_t style);
    void SetJustific(std::int64_t justific, std::int64_t fontSize, std::int64_t left, std::int64_t top);
    void SetCaption(const QString& text);
    void SetValue(bool lit, QColor litFace, QColor litCaption);
    void setBounds(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height);
    // The click action, without any change of look.
    void Clicked();
    // Appends one menu item ("-" a separator); the third flag is not used.
    void AddMenuItem(const QString& text, bool checked, bool unused = false);
    void reDraw(bool erase = false);

    void setCommandSink(CommandSink sink) { m_commands = std::move(sink); }
    void setPopupMenus(PopupMenus* popups) { m_popups = popups; }
    // The button's index in its control array; -1 outside any array.
    std::int64_t ControlIndex = -1;

    // Fields, public as the owners read and write them.
    std::int64_t CommandFlag = 0;
    QImage BackG;
    QColor UpFrame{Qt::black};
    QColor DnFrame{Qt::black};
    QColor BackColor{Qt::black};
    QColor BackColorDn{Qt::black};
    QColor BackColorOn{Qt::black};
    QColor ForeColor{Qt::black};
    QColor ForeColorOn{Qt::black};
    std::int64_t Style = 0;
    std::int64_t FontSize = 0;
    std::int64_t leftOffset = 0;
    std::int64_t topOffset = 0;
    std::int64_t Justific = 0;
    bool Value = false;
    QString Caption;
    bool Down = false;
    std::vector<QString> Menu_Item{QString()}; // items at 1..MenuItemsCount
    std::int64_t MenuItemsCount = 0;
    std::vector<bool> Menu_Check{false};

    // Caption start x0 for the width (0 unless centred).
    std::int64_t captionStart(std::int64_t width) const;
    // The caption's font: the UI font at FontSize pixels.
    QFont captionFont() const;
    // A centred caption too wide to keep clear of the button's frame at both
    // densities takes a smaller size (down to `smallest` pixels) on the same
    // baseline. No repaint.
    void fitCaption(std::int64_t smallest = kSmallestFittedCaption);
    // What a fitted caption keeps free on either side: the frame and air.
    static constexpr int kCaptionClearance = 4;
    static constexpr std::int64_t kSmallestFittedCaption = 8;

signals:
    void OpenMe();
    void Changed();
    void PopMenu(std::int64_t index);
    void MenuStatus();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void PaintMe(QPainter& g);
    void PopUp_Menu(std::int64_t x, std::int64_t y);

    ControlArt& m_art;
    SliceFaceCache m_faces;
    CommandSink m_commands;
    PopupMenus* m_popups = nullptr;
    bool m_opened = false;
    bool m_pressTaken = false;
};

// True when a release at (x, y) counts as inside a w x h button: x above 0
// and at most w, y from 0 to h.
constexpr bool releaseInside(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h)
{
    return x > 0 && x <= w && y >= 0 && y <= h;
}

} // namespace vx
