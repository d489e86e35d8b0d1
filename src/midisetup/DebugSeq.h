#pragma once
// The parameter-table window: the program-parameter table row by row (index,
// caption, the value its control holds now, range, byte offset and the two
// ids of its parameter-change messages) beside the bytes of a program record,
// and a request for the synthesizer's current program, once ("Request") or
// once a second while "Sense" is on. The lists are a snapshot taken by DispSq:
// neither a received dump nor an edit refreshes them.

#include <QTimer>
#include <QWidget>

#include <vector>

class QPushButton;
class QTableWidget;

namespace vx {

class QvzVirCont;
class VX_MIDI_Module;
class VX_Program;

class DebugSeq : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 786;
    static constexpr int kHeight = 369;
    static constexpr int kRows = 1001;
    static constexpr int kRecordRows = 301;
    static constexpr int kSenseMs = 1000;

    DebugSeq(const std::vector<QvzVirCont>& parV, VX_MIDI_Module& midi, QWidget* parent = nullptr);

    // Fills the parameter rows 0-233 and the byte rows 0-300 of the record
    // (as far as the record reaches); only cell texts change.
    void DispSq(const VX_Program& program);

    // "Request", "Sense" and the sensing timer's tick.
    void BevelButton1_Action();
    void BevelButton2_Action();
    void Timer1_Action() { BevelButton1_Action(); }

    QTableWidget* ListDS = nullptr;
    QPushButton* BevelButton1 = nullptr;
    QTimer Timer1;
    QPushButton* BevelButton2 = nullptr;
    QTableWidget* DB = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Sensing stops with the window.
    void closeEvent(QCloseEvent* event) override;

private:
    const std::vector<QvzVirCont>& m_parV;
    VX_MIDI_Module& m_midi;
};

} // namespace vx
