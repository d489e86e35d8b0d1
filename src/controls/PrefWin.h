#pragma once
// The "Preferences" window: how the mouse changes the drawn parameter
// controls. Entry 0 of the preferences is the wheel step (1: scrolling down
// raises a value, -1: scrolling up does), entry 1 the knob drag mode (0
// circular, 1 vertical, 2 vertical and horizontal), entry 2 the sequencer
// start/stop method, which nothing reads. The boxes show the entries each
// time the window becomes active; a choice is stored at once, so the next
// wheel turn or drag already follows it; the preferences file is written
// when the window closes, however it is closed.

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "base/WindowSlot.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace vx {

class PrefWin : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 492;
    static constexpr int kHeight = 311;

    // prefControl: the preferences entries (at least three); writePrefs
    // rewrites the preferences file from them.
    PrefWin(std::span<std::int64_t> prefControl, std::function<void()> writePrefs, QWidget* parent = nullptr);

    QTabWidget* TabPanel1 = nullptr;
    std::array<QLabel*, 2> ST{};         // members 4 and 5
    std::array<QComboBox*, 3> ECcom{};
    QPushButton* PushButton1 = nullptr;

    // Shows the stored entries in the three boxes.
    void showValues();
    // Stores the selection of box i.
    void ECcom_Change(int box);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::span<std::int64_t> m_pref;
    std::function<void()> m_writePrefs;
    bool m_showing = false;
};

// The one preferences window: made on first use and again after it closed.
class PreferencesWindows {
public:
    PreferencesWindows(std::span<std::int64_t> prefControl, std::function<void()> writePrefs, QWidget* parent)
        : m_slot([prefControl, writePrefs = std::move(writePrefs), parent] {
            return new PrefWin(prefControl, writePrefs, parent);
        })
    {
    }

    PrefWin* window() const { return m_slot.window(); }
    PrefWin& show() { return m_slot.show(); }
    WindowSlot<PrefWin>& slot() { return m_slot; }

private:
    WindowSlot<PrefWin> m_slot;
};

} // namespace vx
