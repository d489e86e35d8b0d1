#include "generators/GeneticsWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "app/AppState.h"
#include "app/Dialogs.h"
#include "app/UiFonts.h"
#include "controls/FixedLayout.h"
#include "generators/Breeding.h"
#include "generators/GenFiltersView.h"

namespace vx {

namespace {

constexpr int kGeneticsLowerTop = 290;
constexpr int kGeneticsGridLeft = 605;
constexpr int kGeneticsGridTop = 28;
constexpr int kGeneticsBottomMargin = 20;

} // namespace

SndGen_Win::SndGen_Win(GeneticsServices services, QWidget* parent)
    : GeneratorWindow(services, QStringLiteral("Program Genetics"), parent)
    , seedSource(&GenRandom::freshSeed)
    , m_services(std::move(services))
{
    if (m_services.lists.factory) {
        MOM_PRG.INITIALIZE(m_services.lists.factory);
        DAD_PRG.INITIALIZE(m_services.lists.factory);
    }
    ranges.Initialize_MinMax(arc());

    static const char* const kModes[] = {"MIX", "MORPH", "MUTATE", "RANDOM"};
    static const int kLefts[] = {6, 112, 217, 323};
    for (int i = 0; i < 4; ++i) {
        ButGen[static_cast<std::size_t>(i)] =
            makeButton(this, QString::fromLatin1(kModes[i]), QRect(kLefts[i], 2, 102, 20), 11);
        ButGen[static_cast<std::size_t>(i)]->setFocusPolicy(Qt::NoFocus);
        connect(ButGen[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { Generate(i); });
    }
    AutoA = new QCheckBox(QStringLiteral("Auto Audition"), this);
    AutoA->setFont(systemFont(11));
    AutoA->setChecked(true);
    AutoA->setFocusPolicy(Qt::NoFocus);
    AutoA->setToolTip(QStringLiteral("Sends selected program to Vortalux edit buffer for auditioning"));
    AutoA->setGeometry(442, 2, 150, 20);

    makeLabel(this, QStringLiteral("Mommy"), QRect(6, 97, 110, 16), 12, 0x000000);
    makeLabel(this, QStringLiteral("Daddy"), QRect(308, 97, 110, 16), 12, 0x000000);
    MomText = makeLabel(this, QStringLiteral("-"), QRect(122, 97, 146, 16), 12, 0x000000);
    DadText = makeLabel(this, QStringLiteral("-"), QRect(421, 97, 146, 16), 12, 0x000000);
    makeLabel(this, QStringLiteral("Top Offspring"), QRect(6, 272, 200, 16), 12, 0x000000);
    makeLabel(this, QStringLiteral("The Kids"), QRect(311, 272, 200, 16), 12, 0x000000);

    Prg_M = new List_Program_Class(m_services.lists, this);
    Prg_D = new List_Program_Class(m_services.lists, this);
    Prg_TOP = new List_Program_Class(m_services.lists, this);
    Prg_KIDS = new List_Program_Class(m_services.lists, this);
    Prg_KIDS->disable_Paste = true;
    for (List_Program_Class* list : {Prg_M, Prg_D, Prg_TOP, Prg_KIDS})
        list->Change_View(1);
    Prg_M->setGeometry(6, 117, 265, 148);
    Prg_D->setGeometry(308, 117, 265, 148);

    BevelButton3 = makeButton(this, QStringLiteral("<"), QRect(274, kGeneticsLowerTop, 32, 99), 12);
    BevelButton3->setFocusPolicy(Qt::NoFocus);
    BevelButton3->setToolTip(QStringLiteral("Add Selected Kid to Top Offspring"));
    connect(BevelButton3, &QPushButton::clicked, this, &SndGen_Win::BevelButton3_Action);

    GFT = new GenFiltersView(filters, this);

    connect(Prg_M, &List_Program_Class::SET_PROGRAM, this,
            [this](const VX_Program& p) { chooseParent(MOM_PRG, *MomText, p); });
    connect(Prg_D, &List_Program_Class::SET_PROGRAM, this,
            [this](const VX_Program& p) { chooseParent(DAD_PRG, *DadText, p); });
    connect(Prg_KIDS, &List_Program_Class::SET_PROGRAM, this, [this](const VX_Program& p) { audition(p); });
    connect(Prg_TOP, &List_Program_Class::SET_PROGRAM, this, [this](const VX_Program& p) { audition(p); });
    filters.Changed = [this](const GenFilters&) { GFT_Changed(); };
    layOut();

    // Prepared quietly: nothing reaches the synthesizer until the user chooses.
    if (m_services.flags)
        m_services.flags->Win_GENE = 1;
    m_quiet = true;
    Prg_M->Populate_ALL();
    Prg_D->Populate_ALL();
    m_quiet = false;
}

SndGen_Win::~SndGen_Win()
{
    filters.Changed = nullptr;
}

void SndGen_Win::audition(const VX_Program& program)
{
    if (!m_quiet && AutoA->isChecked())
        sendToEdit(program, liveEdit());
}

void SndGen_Win::chooseParent(VX_Program& parent, QLabel& label, const VX_Program& program)
{
    parent.SetData(program.GetData());
    label.setText(latin1Text(parent.trimName()));
    audition(parent);
}

void SndGen_Win::Generate(std::int64_t mode)
{
    Last_Action = mode;
    if (mode < 0)
        return;
    if (Prg_M->get_Selected().empty() || Prg_D->get_Selected().empty()) {
        if (m_services.messages)
            m_services.messages->message("Please select Parent 1 and 2!");
        return;
    }
    GenRandom random(seedSource ? seedSource() : GenRandom::freshSeed());
    const std::vector<VX_Program> kids =
        breedChildren(static_cast<int>(mode), MOM_PRG, DAD_PRG, filters.keptParams(), ranges, random);
    if (kids.empty())
        return;
    Prg_KIDS->Reset();
    for (const VX_Program& kid : kids)
        Prg_KIDS->addProgram(kid, false);
    Prg_KIDS->setVisible(true);
    Prg_KIDS->setFocus();
    BevelButton3->setVisible(true);
}

void SndGen_Win::GFT_Changed()
{
    const std::vector<std::int64_t> selected = Prg_KIDS->get_Selected();
    const std::int64_t r = selected.empty() ? -1 : selected.front();
    Generate(Last_Action);
    if (r >= 0 && r < Prg_KIDS->PRG_COUNT())
        Prg_KIDS->selectionModel()->select(Prg_KIDS->model()->index(static_cast<int>(r), 0),
                                           QItemSelectionModel::ClearAndSelect);
}

void SndGen_Win::BevelButton3_Action()
{
    for (const std::int64_t r : Prg_KIDS->get_Selected()) {
        const VX_Program* kid = Prg_KIDS->PROG(r);
        if (!kid || !Prg_TOP->addProgram(*kid, false))
            break;
    }
}

void SndGen_Win::layOut()
{
    const int lower = std::max(10, height() - kGeneticsLowerTop - kGeneticsBottomMargin);
    Prg_TOP->setGeometry(6, kGeneticsLowerTop, 262, lower);
    Prg_KIDS->setGeometry(311, kGeneticsLowerTop, 262, lower);
    GFT->setGeometry(kGeneticsGridLeft, kGeneticsGridTop, std::max(10, width() - kGeneticsGridLeft - 6),
                     std::max(10, height() - kGeneticsGridTop - kGeneticsBottomMargin));
}

void SndGen_Win::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void SndGen_Win::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    paintBackground(g);
}

} // namespace vx
