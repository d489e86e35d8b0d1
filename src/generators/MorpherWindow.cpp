#include "generators/MorpherWindow.h"

#include <QLabel>
#include <QPainter>
#include <QSlider>

#include "app/AppState.h"
#include "app/UiFonts.h"
#include "controls/FixedLayout.h"
#include "generators/GenFiltersView.h"
#include "generators/MorphFun.h"

namespace vx {

namespace {

// The default preset: bank programs 051 and 094, 41 % of the way.
constexpr std::int64_t kPresetA = 50;
constexpr std::int64_t kPresetB = 93;
constexpr std::int64_t kPresetStep = 41;

constexpr QRect kGraph{10, 10, 607, 130};
constexpr int kListsTop = 226;
constexpr int kListGap = 10;
constexpr int kGridLeft = 630;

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
    : GeneratorWindow(services, QStringLiteral("Morpher"), parent), m_services(std::move(services))
{
    // A and B hold the initial program until the user chooses.
    if (m_services.lists.factory) {
        MOM_VX.INITIALIZE(m_services.lists.factory);
        DAD_VX.INITIALIZE(m_services.lists.factory);
    }
    ranges.Initialize_MinMax(arc());

    Morph_Screen = new MorphScreenClass(this);
    Morph_Screen->setGeometry(kGraph);
    MorphLabel = makeLabel(this, QString(), QRect(10, 148, 607, 18), 12, 0x000000);
    SCR = new QSlider(Qt::Horizontal, this);
    SCR->setRange(0, 100);
    SCR->setFocusPolicy(Qt::NoFocus);
    SCR->setGeometry(10, 172, 560, 20);
    SlidText = makeLabel(this, QStringLiteral("0 %"), QRect(575, 174, 42, 16), 12, 0x000000, Qt::AlignRight | Qt::AlignTop);
    makeLabel(this, QStringLiteral("A"), QRect(10, 204, 200, 16), 12, 0x000000);
    makeLabel(this, QStringLiteral("B"), QRect(325, 204, 200, 16), 12, 0x000000);

    Prg_A = new List_Program_Class(m_services.lists, this);
    Prg_B = new List_Program_Class(m_services.lists, this);
    GFT = new GenFiltersView(filters, this);

    connect(Prg_A, &List_Program_Class::SET_PROGRAM, this,
            [this](const VX_Program& p) { choose(MOM_VX, p, 0); });
    connect(Prg_B, &List_Program_Class::SET_PROGRAM, this,
            [this](const VX_Program& p) { choose(DAD_VX, p, 1); });
    connect(SCR, &QSlider::valueChanged, this, &Morpher_Win::sliderMoved);
    filters.Changed = [this](const GenFilters&) { SetMomDad(0); };
    layOut();

    // Prepared quietly: nothing reaches the synthesizer until the user chooses.
    m_quiet = true;
    SetPreset(kPresetA, kPresetB, kPresetStep);
    m_quiet = false;
}

Morpher_Win::~Morpher_Win()
{
    filters.Changed = nullptr;
}

void Morpher_Win::SetPreset(std::int64_t a, std::int64_t b, std::int64_t c)
{
    Prg_A->Populate_ALL();
    Prg_B->Populate_ALL();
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
}

void Morpher_Win::choose(VX_Program& target, const VX_Program& program, std::int64_t flag)
{
    target = program;
    if (!m_quiet)
        sendToEdit(target, liveEdit());
    SetMomDad(flag);
}

void Morpher_Win::SetMomDad(std::int64_t flag)
{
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

void Morpher_Win::qSv_Change()
{
    const std::int64_t step = SCR->value();
    if (step == SlidTag || step < 0 || static_cast<std::size_t>(step) >= Morphers.size() || m_quiet)
        return;
    sendToEdit(Morphers[static_cast<std::size_t>(step)], true);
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

void Morpher_Win::layOut()
{
    const int listsHeight = std::max(10, height() - kListsTop - kListGap);
    Prg_A->setGeometry(10, kListsTop, 305, listsHeight);
    Prg_B->setGeometry(325, kListsTop, 292, listsHeight);
    GFT->setGeometry(kGridLeft, 10, std::max(10, width() - kGridLeft - 10), std::max(10, height() - 20));
}

void Morpher_Win::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void Morpher_Win::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    paintBackground(g);
    g.setPen(QColor(0x60, 0x60, 0x60));
    g.drawRect(kGraph.adjusted(-4, -4, 3, 3));
    g.drawRect(kGraph.adjusted(-2, -2, 1, 1));
}

} // namespace vx
