#pragma once
// One library category as a strip beside the library list: the category's
// name on the left, how many programs it holds on the right.
//
// The box knows nothing of the library. What it draws it asks of its window
// at every paint (caption, count text, the colour behind the count, which
// category is current), and what the user does to it it tells the window.
// An event the window leaves unanswered gives an empty text, black, or 0.
//
// Geometry, in logical pixels: always 210 wide, as high as the window makes
// it (20 in the bank manager). The caption area is x 0-169, the count area
// x 170-209; a press left of x 170 raises the caption's event and then,
// wherever it falls, the count's.
//
// States: the caption is white, and 0xFFE9D2 while the mouse is over the
// box. A drag passing over it is never refused; the drop goes to the window,
// which decides whether the payload is one it takes.

#include <QColor>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class QMimeData;

namespace vx {

class CatBox_Class : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 210;
    static constexpr int kCaptionWidth = 170; // the count area starts here
    static constexpr int kCountWidth = kWidth - kCaptionWidth;
    static constexpr QRgb kCurrentFill = 0x0078D7;
    static constexpr QRgb kCurrentFrame = 0x000000;
    static constexpr QRgb kPlainFill = 0x000000;
    static constexpr QRgb kPlainFrame = 0x2C2C2C;
    static constexpr QRgb kCaptionColour = 0xFFFFFF;
    static constexpr QRgb kHoverColour = 0xFFE9D2;
    static constexpr QRgb kCountColour = 0x000004;
    static constexpr int kTextLeft = 10;
    static constexpr int kBaseline = 14;
    static constexpr int kFontPixels = 12;

    // What the box asks and tells its window. Texts are the program's byte
    // strings (each byte a Latin-1 character).
    struct Events {
        std::function<std::string()> GetCaption;
        std::function<std::string()> getNumOfItems;
        std::function<QColor()> getBackColor;
        std::function<std::int64_t()> getCurCat;
        std::function<void()> MouseEnterCnt;
        std::function<void()> MouseDown_Name;
        std::function<void()> MouseDown_NUM;
        std::function<void(int x, int y)> PopUp_Name;
        std::function<void(int x, int y)> PopUp_Num;
        // "Drag to " when a drag enters; empty when it or the mouse leaves.
        std::function<void(const std::string& text)> Notify;
        // A drop on the box; true when the window took it.
        std::function<bool(const QMimeData& data)> DropObject;
    };

    explicit CatBox_Class(std::int64_t index, QWidget* parent = nullptr);

    // The category the box stands for (its place in the window's set).
    std::int64_t index() const { return m_index; }
    Events& events() { return m_events; }
    void setEvents(Events events) { m_events = std::move(events); }

    // Repaints the whole box, so the mark and the count follow the library.
    void refreshMe();
    // The box as it is drawn now, into `g` (logical coordinates, any scale).
    void DrawLab(QPainter& g);
    // The context menu of the box itself: there is none.
    bool PopUp(int x, int y);

    QColor textcolor() const { return m_textColor; }
    // The x at which a count text `textWidth` pixels wide is drawn: centred
    // in the count area, the half cut toward zero.
    static int countTextLeft(int textWidth);
    // True when a press at x falls in the caption area.
    static bool inCaption(int x) { return x < kCaptionWidth; }

    QSize sizeHint() const override { return {kWidth, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::string askText(const std::function<std::string()>& event) const;
    void notify(const std::string& text);

    std::int64_t m_index;
    Events m_events;
    QColor m_textColor{QColor::fromRgb(kCaptionColour)};
};

} // namespace vx
