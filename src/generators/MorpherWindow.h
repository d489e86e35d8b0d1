#pragma once
// The Morpher window ("Morpher"): two program lists A and B with the
// buttons that fill them (a category, the phantom bank, the programs with
// the arpeggiator on, all programs), the morph slider that walks the 101
// steps from A to B, a graph of the included parameters (A, B and the step
// under the slider), the XY pad that plays two assignable parameters, ADD
// TO LIB and WRITE for the edit program, and the exclusion grid.
//
// Choosing a program in a list makes it A (or B), auditions it and computes
// the steps again; the slider then stands at A's end (or B's) and that step is
// in the synthesizer's edit buffer. Moving the slider sends the step it
// reaches as the edit program, once per step. A change of the exclusion grid
// computes the steps again and returns to A's end.
//
// Opening sends nothing: the lists are filled, A and B chosen and the slider
// placed quietly, and auditioning starts with the user's first choice. The
// window exists once; closing it hides it with everything chosen in it, and
// only quitting the program closes it.

#include <QWidget>

#include <cstdint>
#include <vector>

#include "generators/GenFilters.h"
#include "generators/GeneratorWindow.h"
#include "lists/List_Program_Class.h"
#include "program/VX_Program.h"

class QLabel;
class QSlider;

namespace vx {

class GenFiltersView;
class PadClass;
class QvzBut;

using MorpherServices = GeneratorServices;

// The graph of the morph: one column per included parameter, its range from
// bottom to top, with A's value, B's value and the current step's value.
class MorphScreenClass : public QWidget {
public:
    explicit MorphScreenClass(QWidget* parent) : QWidget(parent) {}
    struct Column {
        double a = 0, b = 0, now = 0; // 0 (the range's bottom) to 1 (its top)
    };
    void setColumns(std::vector<Column> columns);
    const std::vector<Column>& columns() const { return m_columns; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Column> m_columns;
};

class Morpher_Win : public GeneratorWindow {
    Q_OBJECT
public:
    explicit Morpher_Win(MorpherServices services, QWidget* parent = nullptr);
    ~Morpher_Win() override;

    // The pane's state.
    VX_Program MOM_VX;
    VX_Program DAD_VX;
    std::int64_t SlidTag = -1;              // the step last sent; -1: none
    std::vector<VX_Program> Morphers;       // steps 0-100
    GenFilters filters;

    // Controls, in the pane's coordinates.
    MorphScreenClass* Morph_Screen = nullptr;
    QLabel* MorphLabel = nullptr;
    QSlider* SCR = nullptr;
    QLabel* SlidText = nullptr;
    List_Program_Class* Prg_A = nullptr;
    List_Program_Class* Prg_B = nullptr;
    GenFiltersView* GFT = nullptr;
    PadClass* PadC = nullptr;
    QvzBut* Pad_X_assign = nullptr;
    QvzBut* Pad_Y_assign = nullptr;
    QvzBut* BUT_ADD = nullptr;
    QvzBut* BUT_WRITE = nullptr;
    // The sources of list A and list B by index: 0-7 a category, 8 the
    // phantom bank, 9 arpeggiator on, 10 all bank programs.
    std::vector<QvzBut*> BUT_A;
    std::vector<QvzBut*> BUT_B;

    // Chooses rows a and b (bank programs after the lists are refilled), the
    // slider's step c and the pad's parameters d (X) and e (Y). Quiet while
    // the window opens.
    void SetPreset(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d, std::int64_t e);
    // Recomputes the steps and puts the slider at A's end (0) or B's (else).
    void SetMomDad(std::int64_t flag);
    // Sends the step under the slider when it is not the step last sent.
    void qSv_Change();
    void SetGraph();
    // The pop-up of the parameters the pad can play, at the mouse: the
    // chosen parameter goes to the X axis (0) or the Y axis (1).
    void Pad_Pop(int axis);

protected:
    void paintPane(QPainter& g) override;
    void layOutPane() override;
    // The steps are made again for the new model where the slider stands;
    // nothing is sent until the slider moves.
    void modelChanged() override;

private:
    void choose(VX_Program& target, const VX_Program& program, std::int64_t flag);
    void sliderMoved(int value);
    void padAssigned(int axis, std::int64_t param);

    MorpherServices m_services;
};

using MorpherWindows = GeneratorWindows<Morpher_Win, MorpherServices>;

} // namespace vx
