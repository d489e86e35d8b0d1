#pragma once
// The oscillator-type chooser: a small modal window listing every oscillator
// type of the selected model, row r standing for type r. Every change of the
// selection sends the (first) selected type at once through the parameter
// sender, so the user can audition one type after another; the four family
// buttons select the first type of their family, "OFF" sends type 0 and
// closes, "OK" and the close box only close. There is no cancel: what was
// sent stays. Each opening builds the window afresh for the model selected
// at that moment.

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

#include "params/ValueMenu.h"

class QPushButton;
class QTreeWidget;

namespace vx {

class ModalRunner;

class OSC_Type_Select : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 350;
    static constexpr int kHeight = 366;
    // Sends (parameter index, value) through the parameter sender.
    using Send = std::function<void(std::int64_t, std::int64_t)>;

    OSC_Type_Select(bool arc, Send send, QWidget* parent = nullptr);

    std::array<QPushButton*, 4> But_SEL{}; // ANALOG, TZGS, PCM, MIC
    QTreeWidget* KM_SELECT = nullptr;
    QPushButton* scloff = nullptr;
    QPushButton* oks = nullptr;

    // The oscillator-type parameter being set (28, 33, 38, 108, 113, 118).
    std::int64_t ParIndex = 0;

    // Stores the parameter and titles the window; the caller then shows it modally.
    void prepare(std::int64_t index);
    // The row each family button selects for the model.
    static int familyRow(int button, bool arc);
    // "Timbre A OSC 1" ... "Timbre B OSC 3"; empty for another parameter.
    static QString oscillatorName(std::int64_t index);

    void KM_SELECT_Change();
    void But_SEL_Action(int index);
    void scloff_Action();

private:
    bool m_arc;
    Send m_send;
};

// The chooser as the value pop-up calls it: builds a fresh window for the
// model selected now and runs it modally; the window is gone when ShowMe returns.
class OscTypeChooserWindow final : public OscTypeChooser {
public:
    OscTypeChooserWindow(const bool& arc, OSC_Type_Select::Send send, ModalRunner& runner, QWidget* parent = nullptr)
        : m_arc(arc), m_send(std::move(send)), m_runner(runner), m_parent(parent)
    {
    }
    void ShowMe(std::int64_t paramIndex) override;

private:
    const bool& m_arc;
    OSC_Type_Select::Send m_send;
    ModalRunner& m_runner;
    QWidget* m_parent;
};

} // namespace vx
