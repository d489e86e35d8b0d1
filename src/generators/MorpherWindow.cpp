#include "generators/MorpherWindow.h"

#include <QLabel>
#include <QPainter>
#include <QSlider>

#include "base/Dialogs.h"
#include "base/Pictures.h"
#include "base/UiFonts.h"
#include "controls/FixedLayout.h"
#include "controls/QvzBut.h"
#include "generators/GenFiltersView.h"
#include "generators/MorphFun.h"
#include "generators/PadClass.h"
#include "menus/GeneratorMenuItems.h"
#include "params/Codes.h"
#include "params/ParamTable.h"
#include "params/VX_Module.h"

namespace vx {

namespace {

// The default preset: bank programs 051 and 094, 41 % of the way, the pad
// on the destination and intensity of timbre A's first virtual patch.
constexpr std::int64_t kPresetA = 50;
constexpr std::int64_t kPresetB = 93;
constexpr std::int64_t kPresetStep = 41;
constexpr std::int64_t kPresetPadX = 94;
constexpr std::int64_t kPresetPadY = 95;

constexpr QRect kGraph{10, 10, 607, 130};
constexpr QRect kPadPlace{236, 274, 170, 170};
constexpr int kListsTop = 284;
constexpr int kListGap = 10;
constexpr int kGridLeft = 630;
constexpr int kListALeft = 10;
constexpr int kListAWidth = 214;
constexpr int kListBLeft = 413;
constexpr int kListBWidth = 214;
constexpr QRgb kMorpherFrame = 0x606060;

// The parameters the pad can play: every program parameter but the name's
// characters and the category.
constexpr std::int64_t kFirstPadParam = kCategoryParam + 1;

QString padAxisCaption(std::int64_t param)
{
    if (param < 0 || param >= kProgramParamCount)
        return {};
    const ParamDescriptor& d = kProgramParams[static_cast<std::size_t>(param)];
    return QString::fromLatin1(GrpNameS[static_cast<std::size_t>(d.Group)].data(),
                               static_cast<qsizetype>(GrpNameS[static_cast<std::size_t>(d.Group)].size()))
           + QStringLiteral(": ")
           + QString::fromLatin1(d.Caption.data(), static_cast<qsizetype>(d.Caption.size()));
}

} // namespace

void MorphScreenClass::setColumns(std::vector<Column> columns)
{
    m_columns = std::move(columns);
    update();
}

void MorphScreenClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0x20, 0x22, 0x26));
    if (m_columns.empty())
        return;
    const double w = static_cast<double>(width()) / static_cast<double>(m_columns.size());
    const double h = height() - 4;
    auto yOf = [&](double v) { return 2 + h * (1.0 - v); };
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const Column& c = m_columns[i];
        const double x = w * static_cast<double>(i);
        g.fillRect(QRectF(x, yOf(c.now), std::max(1.0, w - 1), h + 2 - yOf(c.now)), QColor(0xEE, 0xBB, 0x51));
        g.fillRect(QRectF(x, yOf(c.a) - 1, std::max(1.0, w - 1), 2), QColor(0x5F, 0xB4, 0xFF));
        g.fillRect(QRectF(x, yOf(c.b) - 1, std::max(1.0, w - 1), 2), QColor(0xFF, 0x6A, 0x5F));
    }
}

Morpher_Win::Morpher_Win(MorpherServices services, QWidget* parent)
    : GeneratorWindow(services, QStringLiteral("Morpher"), MenuMorpItems(), parent), m_services(std::move(services))
{
    // A and B hold the initial program until the user chooses.
    if (m_services.lists.factory) {
        MOM_VX.INITIALIZE(m_services.lists.factory);
        DAD_VX.INITIALIZE(m_services.lists.factory);
    }

    QWidget* area = pane();
    Morph_Screen = new MorphScreenClass(area);
    Morph_Screen->setGeometry(kGraph);
    MorphLabel = makeLabel(area, QString(), QRect(10, 148, 607, 18), 12, 0x000000);
    SCR = new QSlider(Qt::Horizontal, area);
    SCR->setRange(0, 100);
    SCR->setFocusPolicy(Qt::NoFocus);
    SCR->setGeometry(10, 172, 560, 20);
    SlidText = makeLabel(area, QStringLiteral("0 %"), QRect(575, 174, 42, 16), 12, 0x000000, Qt::AlignRight | Qt::AlignTop);
    makeLabel(area, QStringLiteral("A"), QRect(kListALeft, kListsTop - 18, 200, 16), 12, 0x000000);
    makeLabel(area, QStringLiteral("B"), QRect(kListBLeft, kListsTop - 18, 200, 16), 12, 0x000000);

    Prg_A = new List_Program_Class(m_services.lists, area);
    Prg_B = new List_Program_Class(m_services.lists, area);
    GFT = new GenFiltersView(filters, area);

    // The sources of the two lists: four columns of 52 under the slider on
    // either side of the pad's column.
    static constexpr int kSourceTops[] = {200, 220, 240};
    static constexpr int kSourceLeftsA[] = {10, 64, 118, 172};
    static constexpr int kSourceLeftsB[] = {413, 467, 521, 575};
    BUT_A = makeSourceButtons(11, kSourceLeftsA, kSourceTops, QSize(52, 18),
                              [this](std::int64_t i) { fillFromSource(*Prg_A, i, nullptr); });
    BUT_B = makeSourceButtons(11, kSourceLeftsB, kSourceTops, QSize(52, 18),
                              [this](std::int64_t i) { fillFromSource(*Prg_B, i, nullptr); });
    BUT_ADD = makeFaceButton(QStringLiteral("ADD TO LIB"), QRect(236, 200, 83, 18),
                             [this] { EditAddtoLibrary_Action(); });
    BUT_WRITE = makeFaceButton(QStringLiteral("WRITE"), QRect(323, 200, 83, 18), [this] { EditWrite_Action(); });
    Pad_X_assign = makeFaceButton(QString(), QRect(251, 220, 155, 18), [this] { Pad_Pop(0); });
    Pad_Y_assign = makeFaceButton(QString(), QRect(251, 240, 155, 18), [this] { Pad_Pop(1); });

    PadClass::Services pad;
    // The pad spans the range the parameter has in the edit program now, for
    // the model selected now (a CTRL's range follows its oscillator's type).
    pad.maxOf = [this](std::int64_t p) {
        followModel();
        return m_services.params ? ranges.rangeIn(p, m_services.params->shownValues()).Max : ranges.tableRange(p).Max;
    };
    pad.setParam = [this](std::int64_t p, std::int64_t v) {
        if (m_services.params)
            m_services.params->pushParam(p, v);
    };
    pad.assigned = [this](int axis, std::int64_t p) { padAssigned(axis, p); };
    Pictures* pictures = m_services.pictures;
    PadC = new PadClass(std::move(pad), pictures ? pictures->morphpic() : QImage(),
                        pictures ? pictures->picture2x(PictureId::morphpic) : QImage(), area);
    PadC->move(kPadPlace.topLeft());

    connect(Prg_A, &List_Program_Class::SET_PROGRAM, this,
            [this](const VX_Program& p) { choose(MOM_VX, p, 0); });
    connect(Prg_B, &List_Program_Class::SET_PROGRAM, this,
            [this](const VX_Program& p) { choose(DAD_VX, p, 1); });
    connect(SCR, &QSlider::valueChanged, this, &Morpher_Win::sliderMoved);
    filters.Changed = [this](const GenFilters&) { SetMomDad(0); };
    layOutPane();

    // Prepared quietly: nothing reaches the synthesizer until the user chooses.
    m_quiet = true;
    SetPreset(kPresetA, kPresetB, kPresetStep, kPresetPadX, kPresetPadY);
    m_quiet = false;
}

Morpher_Win::~Morpher_Win()
{
    filters.Changed = nullptr;
}

void Morpher_Win::SetPreset(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d, std::int64_t e)
{
    fillFromSource(*Prg_A, kSourceAll, nullptr);
    fillFromSource(*Prg_B, kSourceAll, nullptr);
    if (const VX_Program* p = Prg_A->PROG(a)) {
        Prg_A->setListindex(a);
        choose(MOM_VX, *p, 0);
    }
    if (const VX_Program* p = Prg_B->PROG(b)) {
        Prg_B->setListindex(b);
        choose(DAD_VX, *p, 1);
    }
    SetMomDad(0);
    if (SCR->value() == c) {
        qSv_Change();
        SetGraph();
    } else {
        SCR->setValue(static_cast<int>(c));
    }
    PadC->SetPadX(d);
    PadC->SetPadY(e);
}

void Morpher_Win::padAssigned(int axis, std::int64_t param)
{
    QvzBut* button = axis == 0 ? Pad_X_assign : Pad_Y_assign;
    button->SetCaption(padAxisCaption(param));
}

void Morpher_Win::Pad_Pop(int axis)
{
    std::vector<MenuEntry> entries;
    std::int64_t group = -1;
    for (std::int64_t p = kFirstPadParam; p < kProgramParamCount; ++p) {
        const std::int64_t g = kProgramParams[static_cast<std::size_t>(p)].Group;
        if (group >= 0 && g != group)
            entries.push_back(MenuEntry{{}, 0, true});
        group = g;
        entries.push_back(MenuEntry{padAxisCaption(p).toStdString(), p});
    }
    const std::int64_t chosen = m_services.lists.popups ? m_services.lists.popups->popUp(entries, MenuPlace::mouse())
                                                        : kMenuNoChoice;
    if (chosen < kFirstPadParam || chosen >= kProgramParamCount)
        return;
    if (axis == 0)
        PadC->SetPadX(chosen);
    else
        PadC->SetPadY(chosen);
}

void Morpher_Win::choose(VX_Program& target, const VX_Program& program, std::int64_t flag)
{
    target = program;
    if (!m_quiet)
        sendToEdit(target, liveEdit(), false);
    SetMomDad(flag);
}

void Morpher_Win::SetMomDad(std::int64_t flag)
{
    followModel();
    MorphLabel->setText(latin1Text(MOM_VX.trimName()) + QStringLiteral(" to -> ") + latin1Text(DAD_VX.trimName()));
    Morphers = MorphFun(MOM_VX, DAD_VX, filters.keptParams(), ranges);
    SlidTag = -1;
    const int p = flag == 0 ? 0 : 100;
    if (SCR->value() == p) {
        qSv_Change();
        SetGraph();
    } else {
        SCR->setValue(p);
    }
}

void Morpher_Win::sliderMoved(int value)
{
    SlidText->setText(QString::number(value) + QStringLiteral(" %"));
    qSv_Change();
    SetGraph();
}

void Morpher_Win::modelChanged()
{
    Morphers = MorphFun(MOM_VX, DAD_VX, filters.keptParams(), ranges);
    SlidTag = -1;
    SetGraph();
}

void Morpher_Win::qSv_Change()
{
    followModel();
    const std::int64_t step = SCR->value();
    if (step == SlidTag || step < 0 || static_cast<std::size_t>(step) >= Morphers.size() || m_quiet)
        return;
    sendToEdit(Morphers[static_cast<std::size_t>(step)], true, true);
    SlidTag = step;
}

void Morpher_Win::SetGraph()
{
    std::vector<MorphScreenClass::Column> columns;
    const int step = SCR->value();
    if (Morphers.size() != static_cast<std::size_t>(kMorphStepCount)) {
        Morph_Screen->setColumns({});
        return;
    }
    const std::vector<std::int64_t> a = MOM_VX.VX_Decode();
    const std::vector<std::int64_t> b = DAD_VX.VX_Decode();
    const std::vector<std::int64_t> now = Morphers[static_cast<std::size_t>(step)].VX_Decode();
    if (a.empty() || b.empty() || now.empty())
        return;
    for (int r = 0; r < filters.rowCount(); ++r) {
        if (filters.excluded(r))
            continue;
        const auto p = filters.smIndex[static_cast<std::size_t>(r)];
        const ValueRange range = ranges.tableRange(p);
        const double span = static_cast<double>(range.Max - range.Min);
        auto level = [&](std::int64_t v) {
            return span <= 0 ? 0.0 : std::clamp(static_cast<double>(v - range.Min) / span, 0.0, 1.0);
        };
        const auto k = static_cast<std::size_t>(p);
        columns.push_back({level(a[k]), level(b[k]), level(now[k])});
    }
    Morph_Screen->setColumns(std::move(columns));
}

void Morpher_Win::layOutPane()
{
    if (!Prg_A)
        return;
    const int h = pane()->height();
    const int w = pane()->width();
    const int listsHeight = std::max(10, h - kListsTop - kListGap);
    Prg_A->setGeometry(kListALeft, kListsTop, kListAWidth, listsHeight);
    Prg_B->setGeometry(kListBLeft, kListsTop, kListBWidth, listsHeight);
    GFT->setGeometry(kGridLeft, 10, std::max(10, w - kGridLeft - 10), std::max(10, h - 20));
}

void Morpher_Win::paintPane(QPainter& g)
{
    paintBackground(g);
    g.setPen(Qt::black);
    g.setFont(systemFont(12));
    g.drawText(QPoint(Pad_X_assign->x() - 15, Pad_X_assign->y() + 13), QStringLiteral("X:"));
    g.drawText(QPoint(Pad_Y_assign->x() - 15, Pad_Y_assign->y() + 13), QStringLiteral("Y:"));
    g.setPen(QColor::fromRgb(kMorpherFrame));
    g.drawRect(kGraph.adjusted(-4, -4, 3, 3));
    g.drawRect(kGraph.adjusted(-2, -2, 1, 1));
    g.drawRect(kPadPlace.adjusted(-4, -4, 3, 3));
    g.drawRect(kPadPlace.adjusted(-2, -2, 1, 1));
}

} // namespace vx
