#pragma once
// The Write Program dialog's phantom panel: stores the edit program, under
// the name typed and the category chosen, into a slot of a phantom bank.
// The bank and slot chosen are the store's own (phan_BANK, phan_PROG), so
// the dialog and the phantom banks window share one selection.
//
// While the dialog is in front the store fills this panel's two lists; it
// binds them when the dialog is filled for a write and on each activation.
// The lists unbind themselves when the dialog goes, and the phantom banks
// window takes the store back then.

#include <QLineEdit>

#include <cstdint>

#include "library/WriteProgram.h"

class QLabel;

namespace vx {

class PhantomBankListClass;
class PhantomClass;
class PhantomTreeRows;
class RowPainter;
class VX_Program;

struct WritePhantomServices {
    PhantomClass* store = nullptr;
    VX_Program* edit = nullptr;   // the edit program: what is stored
    const bool* arc = nullptr;    // the model selected (category labels)
    RowPainter* painter = nullptr;
};

class WritePhantomContainer final : public WritePanel {
    Q_OBJECT
public:
    WritePhantomContainer(WritePhantomServices services, QWidget* parent = nullptr);
    ~WritePhantomContainer() override;

    void fillForWrite() override;
    // Stores the edit program into the store's current slot; false (nothing
    // stored, nothing said) without a bank or slot.
    bool action() override;
    void resizeMe() override;
    void setCategory(std::int64_t category, const QString& label) override;
    // Binds the store to this panel's lists, which it refills.
    void bindStore();

    std::int64_t categX = 0;

    QLabel* Label3 = nullptr;
    QLineEdit* sper = nullptr;
    QLabel* Categ11 = nullptr;
    QLabel* Categ = nullptr;
    QLabel* Label1 = nullptr;
    PhantomBankListClass* Combo_Bank = nullptr;
    List_BoxClass* Combo_Prog = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    WritePhantomServices m_services;
    std::unique_ptr<PhantomTreeRows> m_progRows;
    bool m_watchingDialog = false;
};

} // namespace vx
