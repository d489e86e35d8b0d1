#pragma once
// The transmit window M_TRN: shows a window-driven run of the transmit queue
// (the range of locations, Start, a progress bar and a status line that the
// queue advances at every acknowledgement, Close). Every run gets a fresh
// window, which its slot discards when it closes. TransmitWindows is the queue's view of it.

#include "base/Dialogs.h"
#include "base/WindowSlot.h"
#include "midi/DUMP_Class.h"
#include "midi/TransferWindow.h"

namespace vx {


class M_TRN : public TransferWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 425;
    static constexpr int kHeight = 107;

    explicit M_TRN(DUMP_Class& queue, QWidget* parent = nullptr);
    ~M_TRN() override;

    // Sets the window up for the range and the copy flag; the caller then
    // shows it modally.
    void ShowToTransmit(std::int64_t first, std::int64_t last, bool copy);
    // Start: "Check MIDI Communication", bar to 0, the queue starts, Start disabled.
    void StartCom_Click();
    // Starts the queue with the window's copy flag.
    void Action();

    bool ReloadROM = false;

private:
    DUMP_Class& m_queue;
};

// The transmit window as the queue drives it: one window at a time, made
// afresh for every run, shown through the modal runner. Its slot keeps the
// open flag (Trn_ON: a run the user closed sends nothing more).
class TransmitWindows : public TransmitWindowView {
public:
    TransmitWindows(DUMP_Class& queue, ModalRunner& runner, OpenFlag open, QWidget* parent = nullptr);
    ~TransmitWindows() override;

    void ShowToTransmit(std::int64_t first, std::int64_t last, bool copy) override;
    void advance(const std::string& status) override;
    void closeWindow() override;

    // The open window, or null.
    M_TRN* window() const { return m_slot.window(); }

private:
    ModalRunner& m_runner;
    WindowSlot<M_TRN> m_slot;
};

} // namespace vx
