#pragma once
// The bank receive window M_REC: shows a bank receive (BankReceive, owned by
// the engine) and lets the user start and end it. ShowMe chooses the kind,
// Start starts it; the receive drives this window's bar and status through
// BankReceiveView and closes it after program 300. Closing the window, by
// whatever way, cancels the receive. Showing it does not block. One window at
// a time, made afresh when first needed after a close.

#include "midi/BankReceive.h"
#include "base/WindowSlot.h"
#include "midi/EngineViews.h"
#include "midi/TransferWindow.h"

#include <QPointer>

#include <cstdint>
#include <memory>

class QLabel;

namespace vx {

class M_REC : public TransferWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 423;
    static constexpr int kHeight = 106;
    static constexpr std::int64_t kReceiveAll = BankReceiveView::kReceiveAll;
    static constexpr std::int64_t kReceiveUser = BankReceiveView::kReceiveUser;

    M_REC(BankReceive& receive, QWidget* parent = nullptr);
    ~M_REC() override;

    // The kind of receive (199 all programs, 299 user bank); shows the window.
    void ShowMe(std::int64_t kind);
    // Start: the receive asks for the first program of the kind.
    void StartCom_Action();
    // SType follows the receive kind (kept for no kind).
    void Event_Activate();

    QLabel* SSPanel1 = nullptr;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Event_Close();

    BankReceive& m_receive;
    bool m_cancelled = false;
};

// The getter of the one receive window, and the window as the receive drives
// it (maximum, progress, status, close), which does nothing while none is open.
class BankReceiveWindows : public BankReceiveOpener {
public:
    explicit BankReceiveWindows(BankReceive& receive, QWidget* parent = nullptr);
    ~BankReceiveWindows() override;

    // The open window, created when there is none.
    vx::M_REC& M_REC();
    // The open window, or null.
    vx::M_REC* window() const { return m_slot.window(); }
    void ShowMe(std::int64_t kind) override { M_REC().ShowMe(kind); }

    // For the receive (EngineViews::bankReceive).
    BankReceiveView& view() { return *m_view; }

private:
    WindowSlot<vx::M_REC> m_slot;
    std::unique_ptr<BankReceiveView> m_view;
};

} // namespace vx
