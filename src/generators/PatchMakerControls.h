#pragma once
// The two small controls of the patch maker window.
//
// GroupPrgClass: one row, 240 x 22, showing one of the synthesizer's 300
// programs of the bank mirror, "P " and its number at x 6 and its name at
// x 60 (both baseline 15, the name read from the bank at every paint). A
// press opens a menu of all 300 programs in three submenus of 100; the wheel
// steps to the previous or next program (clamped to 1-300, re-choosing the
// end program); the wheel over the right-hand 37 pixels toggles the row's
// layer letter A/B instead. Each of these raises Changed; the menu dismissed
// raises nothing. The layer letter is not drawn. The row's tooltip is its
// hover text, for the program chosen when the pointer rests there (the
// status line shows it too, shortened when long, and is left by the pointer).
//
// PM_lock_Class: a 12 x 12 lock, open or closed, flipped by each press. It
// raises nothing: the patch maker reads ON when it sends.

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

#include "controls/WheelSteps.h"
#include "program/VX_Program.h"

namespace vx {

class ControlArt;
class PopupMenus;

class GroupPrgClass : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 22;
    // The wheel toggles the layer to the right of width - this.
    static constexpr int kLayerZone = 38;

    // `bank` is the bank mirror (slots 0-299 read); it and `popups` (may be
    // null: no menu) must outlive the row.
    GroupPrgClass(const std::array<VX_Program, 301>& bank, PopupMenus* popups, QWidget* parent = nullptr);

    std::int64_t GroupType = 0; // the row number, set by the owner
    std::int64_t gProg = 0;     // the chosen program 0-299
    std::int64_t gLayer = 0;    // 0 "A", otherwise "B"
    std::int64_t msX = 0;       // the pointer's last place over the row
    std::int64_t msY = 0;

    // gProg := v (no range check), repaint; with fire raises Changed.
    void SelectItem(std::int64_t v, bool fire);
    // gProg + d clamped to 0-299, then SelectItem(.., true): always raises Changed.
    void Increment(std::int64_t d);
    // "P " and the 1-based number, no leading zeros.
    std::string get_BankProg() const;
    std::string get_LayerName() const;
    // The chosen program's twelve name bytes as they stand.
    std::string programName() const;
    // What a choice on this row replaces, and from which program (UTF-8).
    std::string hoverText() const;
    void reDraw(bool erase = false);
    // The program menu, built anew from the bank at each press.
    void PopUp_gMenu();
    void PaintMe(QPainter& g);
    // One wheel step at x in the row's pixels; deltaY in the controls' sign
    // (positive: down, the next program).
    void MouseWheel(std::int64_t x, std::int64_t deltaY);

signals:
    void Changed();
    void MouseEnter();
    void MouseExit();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const std::array<VX_Program, 301>& m_bank;
    PopupMenus* m_popups;
    WheelSteps m_wheelY;
    WheelSteps m_wheelX;
};

class PM_lock_Class : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSize = 12;

    explicit PM_lock_Class(ControlArt& art, QWidget* parent = nullptr);

    bool ON() const { return mON; }
    void setON(bool on);
    void reDraw(bool erase = false);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    ControlArt& m_art;
    bool mON = false;
};

} // namespace vx
