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

#include "app/WindowSlot.h"
#include "globals/GlbGrp_Class.h"
#include "globals/GlobalControlPainter.h"
#include "midi/EngineViews.h"

class QPushButton;

namespace vx {

struct AppState;
class ControlArt;
class QvzBut;
class VX_MIDI_Module;

// What the window works with; everything must outlive it.
struct GlobalWindowServices {
    AppState* state = nullptr;          // the global table, the model, the open flag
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
    static QString firstPageCaption(const AppState& state);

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
// dump fetches the window (creating and showing it when none exists) before
// it is shown; a single change reaches it only while it exists. Its slot
// keeps the open flag (Win_Main).
class GlobalsWindowHost : public GlobalsView {
public:
    GlobalsWindowHost(GlobalWindowServices services, OpenFlag open);
    ~GlobalsWindowHost() override;

    // The window, created and shown when none exists.
    GlbW& window();
    // The window when it exists, else null.
    GlbW* openWindow() const { return m_slot.window(); }

    void Display_Globals(std::span<const std::uint8_t> block) override;
    void SetGlobalChange(std::int64_t index, std::int64_t value) override;

private:
    GlobalWindowServices m_services;
    WindowSlot<GlbW> m_slot;
};

} // namespace vx
