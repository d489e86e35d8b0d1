#pragma once
// The bank receive window M_REC: copies all 300 programs, or the user bank
// (programs 201-300), from the synthesizer into the bank mirror, one program
// per request. Start sends the first request; every program dump that then
// arrives is stored by the dispatcher, which advances this window's bar and
// status and asks for the next program, and closes the window after program
// 300. Closing the window, by whatever way, ends the receive. Showing it does
// not block. One window at a time, made afresh when first needed after a close.

#include "midi/EngineViews.h"
#include "midi/TransferWindow.h"

#include <QPointer>

#include <cstdint>
#include <memory>

class QLabel;

namespace vx {

struct AppState;
class VX_MIDI_Module;

class M_REC : public TransferWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 423;
    static constexpr int kHeight = 106;
    static constexpr std::int64_t kReceiveAll = BankReceiveView::kReceiveAll;
    static constexpr std::int64_t kReceiveUser = BankReceiveView::kReceiveUser;

    M_REC(AppState& app, VX_MIDI_Module& midi, QWidget* parent = nullptr);
    ~M_REC() override;

    // The kind of receive (199 all programs, 299 user bank); shows the window.
    void ShowMe(std::int64_t kind);
    // Start: asks for the first program of the kind.
    void StartCom_Action();
    // SType follows the receive kind.
    void Event_Activate();

    QLabel* SSPanel1 = nullptr;

    void done(int result) override;
    // True once the window has closed (it is then discarded).
    bool isClosed() const { return m_closed; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Event_Close();

    AppState& m_app;
    VX_MIDI_Module& m_midi;
    bool m_closed = false;
};

// The getter of the one receive window, and the window as the dispatcher
// drives it (progress, status, close), which does nothing while none is open.
class BankReceiveWindows {
public:
    BankReceiveWindows(AppState& app, VX_MIDI_Module& midi, QWidget* parent = nullptr);
    ~BankReceiveWindows();

    // The open window, created when there is none.
    vx::M_REC& M_REC();
    // The open window, or null (also while a closed one waits to be discarded).
    vx::M_REC* window() const { return m_window && !m_window->isClosed() ? m_window.data() : nullptr; }
    void ShowMe(std::int64_t kind) { M_REC().ShowMe(kind); }

    // For the dispatcher (EngineViews::bankReceive).
    BankReceiveView& view() { return *m_view; }

private:
    AppState& m_app;
    VX_MIDI_Module& m_midi;
    QWidget* m_parent;
    QPointer<vx::M_REC> m_window;
    std::unique_ptr<BankReceiveView> m_view;
};

} // namespace vx
