#pragma once
// The key picker: a borderless strip with a one-row keyboard of all 128 MIDI
// keys (676 x 48, 63 pixels an octave). A press on a key sets the parameter
// the picker was opened for to that key number and sends it; a second click
// on the key released last closes the picker. The key under the pointer is
// named in the label STAT, in a strip below the keyboard.
//
// GrandPiano_Cl is the keyboard: it reports the key under the pointer
// (ShowKey), the key pressed (KeyON) and at the release the key released
// (KeyOFF), and shows the pressed key lit until the release (another button
// pressed or released meanwhile changes nothing). A press that
// finds no key (the right end beyond G10) is not taken and leaves nothing set.

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>

#include "base/WindowSlot.h"
#include "controls/ControlArt.h"

class QLabel;

namespace vx {

class VX_Module;

class GrandPiano_Cl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 676;
    static constexpr int kHeight = 48;
    static constexpr int kOctave = 63;
    static constexpr int kBlackKeyHeight = 29;

    explicit GrandPiano_Cl(ControlArt& art, QWidget* parent = nullptr);

    // The key at (x, y): 0-127, or beyond (128, 129) near the right end, or
    // -1 off the keyboard; sets CurK and CurX.
    std::int64_t PianoZone(std::int64_t x, std::int64_t y);
    void reDraw(bool /*erase*/ = false) { update(); }

    std::int64_t xqx = -1;          // x of the last taken press; -1 after a release
    std::array<bool, 128> KON{};    // pressed keys
    std::int64_t CurK = 0;          // shape of the key found last: 0 C/F, 1 black, 2 D/G/A, 3 E/B
    std::int64_t CurX = 0;          // its left edge
    std::int64_t mmValue = -1;      // the key reported last by ShowKey; none yet

signals:
    void KeyOFF(std::int64_t key);
    void KeyON(std::int64_t key);
    void ShowKey(std::int64_t key);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ControlArt& m_art;
    bool m_pressTaken = false;
    std::int64_t m_litKey = -1;
    std::int64_t m_litShape = 0;
    std::int64_t m_litX = 0;
};

class SplitW : public QWidget {
    Q_OBJECT
public:
    // The strip below the keyboard that names the key under the pointer.
    static constexpr int kNameHeight = 18;
    static constexpr QRgb kNameBackground = 0x292929;

    // `model` holds the parameter controls a click sets; it and `art` must
    // outlive the picker. Made hidden.
    SplitW(ControlArt& art, VX_Module& model, QWidget* parent = nullptr);

    // Remembers the parameter, fixes the width at 676 and shows the window.
    void ShowMe(std::int64_t param);
    // The note name of a key, shown in STAT.
    void showKey(std::int64_t key);
    void keyPressed(std::int64_t key);
    void keyReleased(std::int64_t key);

    std::int64_t ParamX = 0;
    std::int64_t mValue = -1; // the key released last; none yet
    GrandPiano_Cl* GrandPiano_Cl1 = nullptr;
    QLabel* STAT = nullptr;

private:
    VX_Module& m_model;
};

// The one key picker, made on first use; its slot keeps the open flag
// (Win_split) and discards the picker when it closes.
class KeyPickerWindows {
public:
    KeyPickerWindows(ControlArt& art, VX_Module& model, OpenFlag open);

    // The picker for parameter `param`, its top-left corner at `at`; an open
    // picker is moved there and shown again.
    void open(std::int64_t param, QPoint at);
    // Closes an open picker.
    void close();
    // The picker while open, or null.
    SplitW* window() const { return m_slot.window(); }

private:
    WindowSlot<SplitW> m_slot;
};

} // namespace vx
