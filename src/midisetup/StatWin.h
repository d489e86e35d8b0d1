#pragma once
// The status flash window: a small floating window with one line of white
// text that shows a short status (the new note velocity or octave) for one
// second and then closes itself. While it is in front, keys typed go on to
// the computer-keyboard handler, so playing goes on without interruption.
//
// StatusFlashWindows holds the one window in its slot: the first status
// creates it, each status within the second replaces the text and restarts
// the second, and one second after the last status the window closes and
// ends; the next status makes a new one, centred on the main screen again.

#include "base/WindowSlot.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace vx {

class StatWin : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 275;
    static constexpr int kHeight = 20;
    static constexpr int kShowMs = 1000;
    static constexpr QRgb kBackground = 0x292929;

    // Keys typed while the window is in front go to keyHandler (its text).
    explicit StatWin(std::function<void(const QString&)> keyHandler, QWidget* parent = nullptr);

    QLabel* Stat = nullptr;
    QTimer Timer1;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::function<void(const QString&)> m_keyHandler;
};

class StatusFlashWindows {
public:
    explicit StatusFlashWindows(std::function<void(const QString&)> keyHandler = {});
    ~StatusFlashWindows();
    StatusFlashWindows(const StatusFlashWindows&) = delete;
    StatusFlashWindows& operator=(const StatusFlashWindows&) = delete;

    // The window while it is open, or null.
    vx::StatWin* window() const { return m_slot.window(); }
    // Sets the text, restarts the second and shows the window (made when
    // there is none).
    void flash(const QString& text);
    // Where keys typed into a window made from now on go.
    void setKeyHandler(std::function<void(const QString&)> keyHandler) { m_keyHandler = std::move(keyHandler); }

private:
    std::function<void(const QString&)> m_keyHandler;
    WindowSlot<vx::StatWin> m_slot;
};

} // namespace vx
