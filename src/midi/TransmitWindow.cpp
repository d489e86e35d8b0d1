#include "midi/TransmitWindow.h"

#include "state/ProgramNumber.h"
#include "base/UiFonts.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace vx {

M_TRN::M_TRN(DUMP_Class& queue, QWidget* parent)
    : TransferWindow(QStringLiteral("Transmit"),
                     {QSize(kWidth, kHeight), QRect(15, 4, 395, 25), QRect(15, 32, 395, 20), 100,
                      QRect(15, 52, 395, 17), QRect(216, 78, 86, 20), QRect(313, 78, 86, 20)},
                     parent)
    , m_queue(queue)
{
    // The status line is black on the window's light background; on a dark
    // one black could not be read, and it keeps the window's text colour.
    if (palette().color(QPalette::Window).lightness() >= 128)
        Stat->setStyleSheet(QStringLiteral("color: black;"));
    connect(StartCom, &QPushButton::clicked, this, &M_TRN::StartCom_Click);
}

M_TRN::~M_TRN() = default;

void M_TRN::ShowToTransmit(std::int64_t first, std::int64_t last, bool copy)
{
    ReloadROM = copy;
    PBar->setVisible(true);
    const std::int64_t count = last - first + 1;
    PBar->setMaximum(count > 0 ? static_cast<int>(std::min<std::int64_t>(count, 1000)) : 1);
    SType->setText(QStringLiteral("Sending to Program Locations: ")
                   + QString::fromStdString(Declaration_Module::FormatPrg(first)) + QStringLiteral(" - ")
                   + QString::fromStdString(Declaration_Module::FormatPrg(last)));
}

void M_TRN::StartCom_Click()
{
    if (!StartCom->isEnabled())
        return;
    Stat->setText(QStringLiteral("Check MIDI Communication"));
    PBar->setValue(0);
    // Disabled before the queue starts: a reply that arrives at once (and
    // might even close this window) finds the run already under way.
    StartCom->setEnabled(false);
    Action();
}

void M_TRN::Action()
{
    m_queue.StartMe(ReloadROM);
}

TransmitWindows::TransmitWindows(DUMP_Class& queue, ModalRunner& runner, OpenFlag open,
                                 QWidget* parent)
    : m_runner(runner)
    , m_slot([&queue, parent] { return new M_TRN(queue, parent); }, std::move(open))
{
    // A run the window leaves unfinished is named and kept guarded.
    m_slot.onClosed([&queue] { queue.transmitWindowClosed(); });
}

TransmitWindows::~TransmitWindows() = default;

void TransmitWindows::ShowToTransmit(std::int64_t first, std::int64_t last, bool copy)
{
    if (M_TRN* old = m_slot.window())
        old->done(QDialog::Rejected);
    M_TRN& w = m_slot.get();
    w.ShowToTransmit(first, last, copy);
    m_runner.runModal(w);
}

void TransmitWindows::advance(const std::string& status)
{
    M_TRN* w = m_slot.window();
    if (!w)
        return;
    w->PBar->setValue(std::min(w->PBar->value() + 1, w->PBar->maximum()));
    // The name comes straight from the program record: its bytes are shown
    // as Latin-1, whatever they are.
    w->Stat->setText(latin1Text(status));
}

void TransmitWindows::closeWindow()
{
    if (M_TRN* w = m_slot.window())
        w->close();
}

} // namespace vx
