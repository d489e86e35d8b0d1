#include "generators/PatchMaker.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "state/EditorState.h"
#include "state/GonotGuard.h"
#include "state/BankState.h"
#include "state/EngineState.h"
#include "state/SynthState.h"
#include "base/UiFonts.h"
#include "controls/ControlArt.h"
#include "controls/FixedLayout.h"
#include "controls/PaintBlit.h"
#include "controls/ParamControlPainter.h"
#include "controls/ProgramDisplay.h"
#include "controls/QvzBut.h"
#include "controls/Single_Class.h"
#include "controls/WholeTexts.h"
#include "generators/PatchMakerControls.h"
#include "params/VX_Module.h"

namespace vx {

namespace {

// Tops of the twelve group rows of each timbre column, from AMP down; the
// timbre B column's first row sits one pixel higher.
constexpr std::array<int, 12> kPatchRowTops{216, 241, 266, 291, 317, 343, 368, 393, 418, 443, 468, 493};
constexpr std::array<int, 12> kPatchLabelTops{216, 241, 266, 293, 317, 343, 368, 393, 418, 443, 468, 493};
constexpr int kTimbreALeft = 101;
constexpr int kTimbreBLeft = 459;
constexpr QRgb kPatchLabelColor = 0x0B0B0B;

// The one piece of the model background the window is tiled with.
constexpr QRect kPatchTile{0, 700, 100, 100};
constexpr QRgb kPatchUnderTiles = 0xC0C0C0;

QLabel* patchLabel(QWidget* parent, const QString& text, const QRect& place, int pixels, QRgb color,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop, bool bold = false)
{
    QLabel* label = makeLabel(parent, text, place, pixels, color, align);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

PatchMaker::PatchMaker(PatchMakerServices services, QWidget* parent)
    : QWidget(parent), m_services(std::move(services))
{
    setWindowTitle(QStringLiteral("Patch Maker"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    if (m_services.art)
        m_painter = std::make_unique<ParamControlPainter>(*m_services.art, m_services.model);

    TimerSend.setSingleShot(true);
    TimerSend.setInterval(kSendDelayMs);
    connect(&TimerSend, &QTimer::timeout, this, &PatchMaker::TimerSend_Action);

    makeRows();
    makeLabels();
    makeSliders();
    makeButtons();
}

PatchMaker::~PatchMaker() = default;

void PatchMaker::makeRows()
{
    auto place = [](int row) -> QPoint {
        if (row == PatchRows::kWholeProgram)
            return {kTimbreALeft, 102};
        if (row == PatchRows::kTimbreA)
            return {kTimbreALeft, 182};
        if (row == PatchRows::kTimbreB)
            return {kTimbreBLeft, 182};
        if (row == 25)
            return {197, 525};
        if (row == 26)
            return {197, 550};
        if (row <= PatchRows::kTimbreGroupCount)
            return {kTimbreALeft, kPatchRowTops[static_cast<std::size_t>(row - 1)]};
        const int k = row - PatchRows::kTimbreGroupCount - 1;
        return {kTimbreBLeft, k == 0 ? kPatchRowTops[0] - 1 : kPatchRowTops[static_cast<std::size_t>(k)]};
    };
    for (int row = 0; row < PatchRows::kCount; ++row) {
        auto* r = new GroupPrgClass(m_services.bank->EVL_PROG, m_services.popups, this);
        r->GroupType = row;
        r->setGeometry(QRect(place(row), QSize(GroupPrgClass::kWidth, GroupPrgClass::kHeight)));
        connect(r, &GroupPrgClass::Changed, this, [this, row] { GroupPrgA_Changed(row); });
        connect(r, &GroupPrgClass::MouseEnter, this, [this, row] { GroupPrgA_MouseEnter(row); });
        connect(r, &GroupPrgClass::MouseExit, this, [this, row] { GroupPrgA_MouseExit(row); });
        GroupPrgA[static_cast<std::size_t>(row)] = r;
    }
}

void PatchMaker::makeLabels()
{
    for (int k = 1; k <= PatchRows::kTimbreGroupCount; ++k) {
        const int top = kPatchLabelTops[static_cast<std::size_t>(k - 1)];
        LayerLab[static_cast<std::size_t>(k)] =
            patchLabel(this, QString::fromLatin1(GrpName[static_cast<std::size_t>(k)]), QRect(9, top, 84, 20), 12,
                       kPatchLabelColor);
        const int b = k + PatchRows::kTimbreGroupCount;
        LayerLab[static_cast<std::size_t>(b)] =
            patchLabel(this, QString::fromLatin1(GrpName[static_cast<std::size_t>(b)]), QRect(358, top, 93, 20), 12,
                       kPatchLabelColor);
    }
    LayerLab[25] = patchLabel(this, QString::fromLatin1(GrpName[25]), QRect(105, 525, 84, 20), 12, 0x0A0A0A);
    LayerLab[26] = patchLabel(this, QString::fromLatin1(GrpName[26]), QRect(105, 550, 84, 20), 12, 0x0A0A0A);

    STL[0] = patchLabel(this, QStringLiteral("Program"), QRect(23, 102, 70, 20), 14, 0x000000,
                        Qt::AlignLeft | Qt::AlignTop, true);
    STL[1] = patchLabel(this, QStringLiteral("Timbre A"), QRect(101, 160, 174, 18), 12, 0x080808,
                        Qt::AlignLeft | Qt::AlignTop, true);
    STL[2] = patchLabel(this, QStringLiteral("Timbre B"), QRect(463, 160, 174, 18), 12, 0x080808,
                        Qt::AlignLeft | Qt::AlignTop, true);

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    StatH1 = patchLabel(this, QStringLiteral("Level A"), QRect(350, 68, 61, 13), 11, kPatchLabelColor, centred);
    StatH11 = patchLabel(this, QStringLiteral("Level B"), QRect(423, 68, 61, 13), 11, kPatchLabelColor, centred);
    StatH111 = patchLabel(this, QStringLiteral("Arp On/Off"), QRect(513, 68, 61, 13), 11, kPatchLabelColor, centred);
    StatH112 = patchLabel(this, QStringLiteral("Tempo"), QRect(581, 68, 67, 13), 11, kPatchLabelColor, centred);

    StatH = patchLabel(this, QStringLiteral("Use mouse wheel and pop-up menus to make changes."),
                       QRect(399, 24, 320, 28), 12, 0x070707);
    StatD = patchLabel(this, QStringLiteral("Use mouse wheel and pop-up menus to set changes."),
                       QRect(35, 582, 373, 18), 12, 0x0A0A0A);
    // The pointer reaches the status line for the whole text of a line shown shortened.
    StatD->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

Single_Class* PatchMaker::makeSlider(int param, const QRect& place, const QRect& control, std::int64_t kind,
                                     std::int64_t text)
{
    auto* slider = new Single_Class(*m_services.model, *m_painter, this);
    slider->setGeometry(place);
    slider->setPaintsBackground(false);
    const ParamDescriptor& d = kProgramParams[static_cast<std::size_t>(param)];
    const QvzVirCont* entry = m_services.model->control(param);
    // The descriptor as the table holds it now (the oscillator ranges follow the model).
    slider->Set_Parameters(entry ? entry->Group : d.Group, param, entry ? entry->Caption : std::string(d.Caption),
                           entry ? entry->Min : d.Min, entry ? entry->Max : d.Max, d.Offset, d.mID, d.sID);
    slider->Set_Controls(control.left(), control.top(), control.width(), control.height(), kind, text, true);
    if (QvzVirCont* c = slider->XarV()) {
        c->ParentLeft = place.left();
        c->ParentTop = place.top();
    }
    return slider;
}

void PatchMaker::makeSliders()
{
    OLED = new OLEDClass(*m_services.art, this);
    OLED->setGeometry(101, 2, 208, 70);
    OLED->No_ONLINE = true;

    const QRect knob(0, 20, 65, 65);
    AMPA = makeSlider(kPatchLockParams[0], QRect(346, 83, 68, 73), knob, QvzVirCont::kSmallKnob, 0);
    AMPB = makeSlider(kPatchLockParams[1], QRect(419, 83, 68, 73), knob, QvzVirCont::kSmallKnob, 0);
    BPMX = makeSlider(kPatchLockParams[3], QRect(581, 84, 68, 73), knob, QvzVirCont::kSmallKnob, 6);
    ARPX = makeSlider(kPatchLockParams[2], QRect(509, 83, 65, 50), QRect(0, 20, 60, 20), QvzVirCont::kLedButton, 1);

    // Each lock lies at its slider's top-right corner, as its child.
    auto lock = [this](Single_Class* slider, QPoint at, const QString& tip) {
        auto* l = new PM_lock_Class(*m_services.art, slider);
        l->move(at - slider->pos());
        l->setToolTip(tip);
        return l;
    };
    AMPA_L = lock(AMPA, {402, 83}, QStringLiteral("Lock Volume"));
    AMPB_L = lock(AMPB, {475, 83}, QStringLiteral("Lock Volume"));
    ARPX_L = lock(ARPX, {562, 84}, QStringLiteral("Lock Apr On/Off"));
    BPMX_L = lock(BPMX, {636, 84}, QStringLiteral("Lock Tempo"));
}

void PatchMaker::makeButtons()
{
    struct Place {
        QRect box;
        const char* caption;
    };
    static constexpr std::array<Place, 3> kPlaces{Place{{612, 550, 60, 18}, "CLOSE"},
                                                  Place{{529, 3, 80, 18}, "WRITE"},
                                                  Place{{399, 3, 120, 18}, "ADD TO LIBRARY"}};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QvzBut(*m_services.art, this);
        b->ControlIndex = i;
        b->setBounds(kPlaces[static_cast<std::size_t>(i)].box.left(), kPlaces[static_cast<std::size_t>(i)].box.top(),
                     kPlaces[static_cast<std::size_t>(i)].box.width(), kPlaces[static_cast<std::size_t>(i)].box.height());
        b->SetMe(QString::fromLatin1(kPlaces[static_cast<std::size_t>(i)].caption), QvzBut::kNoCommand,
                 QvzBut::kStyleSlices18);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QvzBut::Changed, this, [this, i] { ButF_Changed(i); });
        ButF[static_cast<std::size_t>(i)] = b;
    }
}

void PatchMaker::Stat(const QString& text)
{
    Stat_Caption = text;
    // A long program name makes the line wider than the window leaves it.
    setWholeOrElided(*StatD, text);
}

const VX_Program* PatchMaker::bankProgram(std::int64_t program) const
{
    if (program < 0 || program > kLastProgram)
        return nullptr;
    return &m_services.bank->EVL_PROG[static_cast<std::size_t>(program)];
}

void PatchMaker::GroupPrgA_Changed(int row)
{
    if (!PatchRows::isRow(row))
        return;
    GroupPrgClass* chooser = GroupPrgA[static_cast<std::size_t>(row)];
    const std::int64_t p = chooser->gProg;
    const VX_Program* program = bankProgram(p);
    if (!program)
        return;
    // The record as it was before the first choice that is not sent yet.
    if (!TimerSend.isActive())
        m_recordBeforeChoices = m_services.editor->EVL_EDIT;
    // The record changes now and is sent after the delay: the edit counts
    // from now, so nothing replaces the record meanwhile.
    ++m_services.editor->editCount;
    const std::string label = chooser->get_BankProg();
    const std::string name = latin1ToUtf8(program->Name());
    if (PatchRows::isTimbreRow(row)) {
        // Each of the twelve rows applies its own group as it is chosen.
        const int first = PatchRows::firstRowOfTimbre(row);
        for (int r = first; r < first + PatchRows::kTimbreGroupCount; ++r)
            GroupPrgA[static_cast<std::size_t>(r)]->SelectItem(p, true);
    } else {
        assemblePatchRow(m_services.editor->EVL_EDIT, row, *program);
        if (row == PatchRows::kWholeProgram) {
            for (int r = 1; r < PatchRows::kCount; ++r)
                GroupPrgA[static_cast<std::size_t>(r)]->SelectItem(p, false);
        }
    }
    Stat(QString::fromStdString(patchChoiceText(row, label, name)));
    armSend();
}

void PatchMaker::armSend()
{
    // Each choice starts the period again: one dump after the last of a burst.
    TimerSend.start();
}

void PatchMaker::GroupPrgA_MouseEnter(int row)
{
    if (!PatchRows::isRow(row))
        return;
    // The row's tooltip holds the same text whole where the pointer is.
    Stat(QString::fromStdString(GroupPrgA[static_cast<std::size_t>(row)]->hoverText()));
}

void PatchMaker::GroupPrgA_MouseExit(int)
{
    Stat(QString());
}

void PatchMaker::TimerSend_Action()
{
    TimerSend.stop();
    EditorState& editor = *m_services.editor;
    PatchLockValues noted{};
    PatchLockStates locked{};
    for (std::size_t k = 0; k < kPatchLockParams.size(); ++k) {
        const QvzVirCont* c = m_services.model->control(kPatchLockParams[k]);
        noted[k] = c ? c->xValue : 0;
        locked[k] = locks()[k]->ON();
    }
    StatH->hide();
    if (m_services.sender && m_services.display && m_services.synth && m_services.engine) {
        const DumpRoute route = dumpRoute(*m_services.synth, *m_services.engine, *m_services.sender);
        GonotGuard guard(editor.GONOT);
        // A copy: showing it writes into the edit program being sent.
        const VX_Program assembled = editor.EVL_EDIT;
        editor.sendEdit(assembled, true, route, *m_services.display);
    }
    const std::vector<PatchPutBack> putBacks = patchPutBacks(noted, locked);
    for (const PatchPutBack& p : putBacks) {
        if (m_services.sendParamAlone)
            m_services.sendParamAlone(p.param, p.value);
        for (std::size_t k = 0; k < kPatchLockParams.size(); ++k)
            if (kPatchLockParams[k] == p.param)
                lockSliders()[k]->Par_SetValue(0, p.value, false);
    }
}

void PatchMaker::ButF_Changed(int button)
{
    switch (button) {
    case 0:
        close();
        return;
    case 1:
        if (m_services.requestWrite)
            m_services.requestWrite();
        return;
    case 2:
        if (m_services.addToLibrary)
            m_services.addToLibrary();
        return;
    default:
        return;
    }
}

void PatchMaker::Event_Activate()
{
    const VX_Program& edit = m_services.editor->EVL_EDIT;
    const bool arc = m_services.synth && m_services.synth->VX_ARC;
    OLED->setLCD(latin1Text(edit.Name()), QString::fromStdString(edit.Category(arc)), QString());
    for (std::size_t k = 0; k < kPatchLockParams.size(); ++k) {
        if (const QvzVirCont* c = m_services.model->control(kPatchLockParams[k]))
            lockSliders()[k]->Par_SetValue(0, c->xValue, false);
    }
    setFocus(Qt::ActiveWindowFocusReason);
}

void PatchMaker::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(kPatchUnderTiles));
    if (!m_services.art)
        return;
    const bool arc = m_services.synth && m_services.synth->VX_ARC;
    const QImage& back = m_services.art->background(arc, paintRatio(g));
    for (int y = 0; y <= height(); y += kPatchTile.height())
        for (int x = 0; x <= width(); x += kPatchTile.width())
            drawPicturePart(g, x, y, back, QRectF(kPatchTile));
}

void PatchMaker::keyPressEvent(QKeyEvent* event)
{
    if (m_services.playKey && !event->text().isEmpty())
        m_services.playKey(event->text());
    event->ignore();
}

void PatchMaker::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void PatchMaker::closeEvent(QCloseEvent* event)
{
    // Choices not sent yet are dropped, and the record they changed with them.
    if (TimerSend.isActive()) {
        TimerSend.stop();
        m_services.editor->EVL_EDIT = m_recordBeforeChoices;
    }
    event->accept();
}

PatchMakerWindows::PatchMakerWindows(PatchMakerServices services)
    : m_services(std::move(services)), m_slot([this] { return new PatchMaker(m_services); })
{
}

PatchMaker& PatchMakerWindows::show()
{
    return m_slot.show();
}

} // namespace vx
