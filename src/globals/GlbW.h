#pragma once
// The "Global Settings" window: the synthesizer's global parameters on four
// pages of group panels, asked for afresh every time the window becomes the
// active window. It shows them and changes none (the panels take no mouse
// input: see GlbGrp_Class.h).
//
//   page 0   COMMON, MIDI, EQ, TUBE, CV / GATE and DAMPER & FOOT CONTROL
//   page 2   CONTROL CHANGE NO. MAP
//   page 8   FAVORITES
//   page 4   USER KEY TUNE
//
// A received block of global data reaches Display_Globals: byte i goes into
// entry i of the global table (signed entries read bytes 128-255 as negative)
// and all nine panels, hidden ones included, show the values again. A single
// received change reaches SetGlobalChange; nothing the window shows is sent
// back.
//
// The window keeps 820 x 470 on every page and is destroyed when it closes.

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "base/WindowSlot.h"
#include "globals/GlbGrp_Class.h"
#include "globals/GlobalControlPainter.h"
#include "midi/EngineViews.h"

class QPushButton;

namespace vx {

struct SynthState;
class ControlArt;
class QvzBut;
class VX_MIDI_Module;
class VX_Module;

// What the window works with; everything must outlive it.
struct GlobalWindowServices {
    VX_Module* model = nullptr;         // the global table and the group names
    const SynthState* synth = nullptr;  // the selected model (its background)
    VX_MIDI_Module* midi = nullptr;     // the global-data request
    ControlArt* art = nullptr;          // the pictures the controls are drawn from
    // Keys the window does not use itself go here (computer-keyboard notes); may be empty.
    std::function<void(const QString& key)> playKey;
};

class GlbW : public QWidget, public GlobalsView {
public:
    static constexpr int kWidth = 820;
    static constexpr int kHeight = 470;
    static constexpr int kPanelCount = 9;
    // The pages, as the buttons stand left to right.
    static constexpr std::array<int, 4> kPages{0, 2, 8, 4};

    // Builds the controls and runs Open (page 0). Not shown yet.
    explicit GlbW(GlobalWindowServices services, QWidget* parent = nullptr);
    ~GlbW() override;

    // Shows page 0, 2, 4 or 8; any other number hides every panel.
    void Arrange_Glb(std::int64_t page);
    void Display_Globals(std::span<const std::uint8_t> block) override;
    void SetGlobalChange(std::int64_t index, std::int64_t value) override;
    void ResizeMe() {}

    QPushButton* PushOK() const { return m_ok; }
    // The page button of page 0, 2, 4 or 8; null for any other index.
    QvzBut* BUT(int index) const;
    // Panel 0-8; null for any other index.
    GlbGrp_Class* GlbGrp(int index) const;

    std::int64_t ArrPos = 0; // the page shown last

    // The caption of page 0's button: group names 0, 1, 5 and 6, then "CV".
    static QString firstPageCaption(const VX_Module& model);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Open();
    void Activate();
    void BUT_Changed(int index);
    void GlbGrp_PaintBackground(QPainter& g, GlbGrp_Class& panel);
    // True while the Vortalux ARC is the selected model (its background is shown).
    bool isArc() const;
    void placePanel(int index, int left, int top, int width, int height);

    GlobalWindowServices m_services;
    std::unique_ptr<GlobalControlPainter> m_painter;
    std::array<QvzBut*, kPanelCount> m_buttons{}; // by page number (0, 2, 4, 8)
    std::array<GlbGrp_Class*, kPanelCount> m_panels{};
    QPushButton* m_ok = nullptr;
};

// The global-parameters window as the MIDI engine reaches it: a received
// dump is shown in the window, which is made and shown when none is open; a
// single change reaches it only while it is open. Its slot keeps the open
// flag (Win_Main).
class GlobalsWindows : public GlobalsView {
public:
    GlobalsWindows(GlobalWindowServices services, OpenFlag open);
    ~GlobalsWindows() override;

    // The window, made if needed, in front (showing it asks for the global data).
    GlbW& show() { return m_slot.show(); }
    // The window while open, else null.
    GlbW* window() const { return m_slot.window(); }
    WindowSlot<GlbW>& slot() { return m_slot; }

    void Display_Globals(std::span<const std::uint8_t> block) override;
    void SetGlobalChange(std::int64_t index, std::int64_t value) override;

private:
    GlobalWindowServices m_services;
    WindowSlot<GlbW> m_slot;
};

} // namespace vx
