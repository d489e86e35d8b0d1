#pragma once
// The editor's page area (the editor window's EdP): the 27 parameter panels
// of groups 1-27 on one long horizontal strip, of which it shows one
// window-wide slice, a page; the four envelope graphs over the envelope
// panels; the bank-list pane of the programs page; and the two timbre
// headers "TIMBRE A" and "TIMBRE B", each with the LED that switches timbre
// sync editing.
//
// Pages and their strip offsets (the left edge of an anchor group):
//   0 programs (bank pane shown)  1 oscillators (OSC 1)   2 filter / amp (PITCH)
//   3 EG-1 EG-2 (EG 1)            4 LFO (LFO 1)           5 virtual parameters
//   6 vocoder                     7 arpeggiator / effects 100 none (-10000)
// Any other code scrolls by 0 with the bank pane hidden. A panel is shown
// when its scrolled left edge lies within 0..container width, else hidden;
// only the left edge counts, the container clips the rest.
//
// The container draws nothing of its own: the panels, the bank pane and the
// headers paint the model background strip that lies behind them in the
// window (rows from their top in the window, columns repeating from their own
// left edge), so the page lines up with the window's top band.
//
// Positions of children are container pixels. The bank pane (BankHolder) is
// an empty holder: the bank list that fills it is added by its own subsystem
// through bankHolder(), and paints its background with paintStrip.

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "editor/EditorParts.h"

namespace vx {

class ControlArt;
class EnvClass;
class Group_Class;
class GroupPanelHost;
class ParamChangeSink;
class ParamControlPainter;
class Pictures;

// What the container asks of the editor window.
struct EditAConHost {
    // Places the container for the voice editor (area code 2).
    std::function<void(std::int64_t area)> placeArea;
    // Records the page shown in the page bar's scroller (no repaint, no event).
    std::function<void(std::int64_t page)> pageShown;
    // The sync switch changed: the menu item's check mark follows.
    std::function<void(bool on)> syncSwitched;
    // A single-program file was dropped on the container.
    std::function<void(const QString& path)> fileDropped;
};

class EditACon : public QWidget {
public:
    static constexpr std::int64_t kGroups = 27;
    static constexpr std::int64_t kPageNone = 100;
    static constexpr std::int64_t kPageNoneOffset = -10000;
    // Envelope graphs: placed at the panel's corner + (320, 32), 218 x 80.
    static constexpr std::int64_t kGraphDX = 320, kGraphDY = 32, kGraphW = 218, kGraphH = 80;

    EditACon(EditorParts state, const ControlArt& art, const ParamControlPainter& painter, ParamChangeSink* sink,
             GroupPanelHost* panelHost, EditAConHost host, QWidget* parent = nullptr);

    // The scroll offset of a page code (container pixels the strip moves left).
    static std::int64_t pageOffset(std::int64_t page, std::span<const std::int64_t> grpL);

    void ArrangeMe(std::int64_t page);
    void setBounds(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height);
    // Has no effect: the "Last Changed" command shows nothing in this design.
    void LastChanged() {}
    void SetParamSync();

    void SetEnvelopesTA_EG1();
    void SetEnvelopesTA_EG2();
    void SetEnvelopesTB_EG1();
    void SetEnvelopesTB_EG2();
    // The refresh of the graph of envelope group 2, 3, 14 or 15.
    void setEnvelopes(std::int64_t group);

    // Children; null outside their index ranges.
    Group_Class* ParGroupA(std::int64_t n) const;
    EnvClass* EnvA(std::int64_t n) const;
    QWidget* BankHolder() const { return m_bankHolder; }
    QWidget* TMBA() const { return m_tmb[0]; }
    QWidget* TMBB() const { return m_tmb[1]; }
    QWidget* SyncON(std::int64_t n) const;

    // The model background strip behind child `child`, into its painter.
    void paintStrip(const QWidget& child, QPainter& g) const;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    static bool isSingleProgramFile(const QString& path);
    // The program file the drag carries (its first file), or empty.
    static QString droppedProgramFile(const QDropEvent& event);
    static std::int64_t envSlot(std::int64_t group);

    EditorParts m_state;
    const ControlArt& m_art;
    EditAConHost m_host;
    std::array<Group_Class*, kGroups + 1> m_groups{};
    std::array<EnvClass*, 4> m_env{};
    QWidget* m_bankHolder = nullptr;
    std::array<QWidget*, 2> m_tmb{};
    std::array<QWidget*, 2> m_sync{};
};

} // namespace vx
