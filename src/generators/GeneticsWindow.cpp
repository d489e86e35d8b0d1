#include "generators/GeneticsWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <QMouseEvent>

#include "base/Dialogs.h"
#include "base/Pictures.h"
#include "base/UiFonts.h"
#include "controls/FixedLayout.h"
#include "controls/QvzBut.h"
#include "generators/Breeding.h"
#include "generators/GenFiltersView.h"
#include "lists/List_Module.h"
#include "menus/GeneratorMenuItems.h"

namespace vx {

namespace {

constexpr int kGeneticsLowerTop = 290;
constexpr int kGeneticsGridLeft = 605;
constexpr int kGeneticsGridTop = 28;
constexpr int kGeneticsBottomMargin = 20;

// The small arrow left of a pair of lists that opens their view-mode pop-up.
class GeneticsViewArrow : public QWidget {
public:
    GeneticsViewArrow(QImage arrow, QImage arrow2x, std::function<void()> pressed, QWidget* parent)
        : QWidget(parent), m_arrow(std::move(arrow)), m_arrow2x(std::move(arrow2x)), m_pressed(std::move(pressed))
    {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        const bool sharp = g.device()->devicePixelRatioF() > 1.0 && !m_arrow2x.isNull();
        g.drawImage(QRectF(0, 0, 12, 12), sharp ? m_arrow2x : m_arrow);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && m_pressed)
            m_pressed();
    }

private:
    QImage m_arrow;
    QImage m_arrow2x;
    std::function<void()> m_pressed;
};

// Refuses every drag over the list it watches: the children are bred, never
// dropped in, so the pointer shows no drop and nothing lands there.
class GeneticsNoDrops : public QObject {
public:
    explicit GeneticsNoDrops(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            event->ignore();
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

} // namespace

SndGen_Win::SndGen_Win(GeneticsServices services, QWidget* parent)
    : GeneratorWindow(services, QStringLiteral("Program Genetics"), MenuSndMItems(), parent)
    , seedSource(&GenRandom::freshSeed)
    , m_services(std::move(services))
{
    if (m_services.lists.factory) {
        MOM_PRG.INITIALIZE(m_services.lists.factory);
        DAD_PRG.INITIALIZE(m_services.lists.factory);
    }

    QWidget* area = pane();
    static const char* const kModes[] = {"MIX", "MORPH", "MUTATE", "RANDOM"};
    static const int kLefts[] = {6, 112, 217, 323};
    for (int i = 0; i < 4; ++i) {
        ButGen[static_cast<std::size_t>(i)] =
            makeButton(area, QString::fromLatin1(kModes[i]), QRect(kLefts[i], 2, 102, 20), 11);
        ButGen[static_cast<std::size_t>(i)]->setFocusPolicy(Qt::NoFocus);
        connect(ButGen[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { Generate(i); });
    }
    AutoA = new QCheckBox(QStringLiteral("Auto Audition"), area);
    AutoA->setFont(systemFont(11));
    AutoA->setChecked(true);
    AutoA->setFocusPolicy(Qt::NoFocus);
    AutoA->setToolTip(QStringLiteral("Sends selected program to Vortalux edit buffer for auditioning"));
    AutoA->setGeometry(442, 2, 150, 20);

    // The captions of the left column stand clear of the view-mode arrows.
    makeLabel(area, QStringLiteral("Mommy"), QRect(24, 97, 96, 16), 12, 0x000000);
    makeLabel(area, QStringLiteral("Daddy"), QRect(316, 97, 100, 16), 12, 0x000000);
    MomText = makeLabel(area, QStringLiteral("-"), QRect(122, 97, 146, 16), 12, 0x000000);
    DadText = makeLabel(area, QStringLiteral("-"), QRect(421, 97, 146, 16), 12, 0x000000);
    makeLabel(area, QStringLiteral("Top Offspring"), QRect(24, 272, 200, 16), 12, 0x000000);
    makeLabel(area, QStringLiteral("The Kids"), QRect(319, 272, 200, 16), 12, 0x000000);

    Prg_M = new List_Program_Class(m_services.lists, area);
    Prg_D = new List_Program_Class(m_services.lists, area);
    Prg_TOP = new List_Program_Class(m_services.lists, area);
    Prg_KIDS = new List_Program_Class(m_services.lists, area);
    Prg_KIDS->disable_Paste = true;
    Prg_KIDS->setAcceptDrops(false);
    Prg_KIDS->viewport()->installEventFilter(new GeneticsNoDrops(Prg_KIDS));
    for (List_Program_Class* list : {Prg_M, Prg_D, Prg_TOP, Prg_KIDS})
        list->Change_View(1);
    Prg_M->setGeometry(6, 117, 265, 148);
    Prg_D->setGeometry(308, 117, 265, 148);

    BevelButton3 = makeButton(area, QStringLiteral("<"), QRect(280, kGeneticsLowerTop, 18, 99), 12);
    BevelButton3->setFocusPolicy(Qt::NoFocus);
    BevelButton3->setToolTip(QStringLiteral("Add Selected Kid to Top Offspring"));
    connect(BevelButton3, &QPushButton::clicked, this, &SndGen_Win::BevelButton3_Action);

    GFT = new GenFiltersView(filters, area);

    static constexpr int kSourceTops[] = {28, 50, 72};
    static constexpr int kSourceLeftsM[] = {6, 73, 140, 207};
    static constexpr int kSourceLeftsD[] = {308, 375, 442, 509};
    BUT_M = makeSourceButtons(12, kSourceLeftsM, kSourceTops, QSize(64, 18),
                              [this](std::int64_t i) { fillFromSource(*Prg_M, i, Prg_KIDS); });
    BUT_D = makeSourceButtons(12, kSourceLeftsD, kSourceTops, QSize(64, 18),
                              [this](std::int64_t i) { fillFromSource(*Prg_D, i, Prg_KIDS); });
    BUT_ADD = makeFaceButton(QStringLiteral("ADD TO LIB"), QRect(724, 4, 92, 16), [this] { EditAddtoLibrary_Action(); });
    BUT_WRITE = makeFaceButton(QStringLiteral("WRITE"), QRect(819, 4, 92, 16), [this] { EditWrite_Action(); });

    Pictures* pictures = m_services.pictures;
    const QImage arrow = pictures ? pictures->SmallArr() : QImage();
    const QImage arrow2x = pictures ? pictures->picture2x(PictureId::SmallArr) : QImage();
    CatArr = new GeneticsViewArrow(arrow, arrow2x, [this] { viewModePopUp(0); }, area);
    CatArr->setGeometry(6, 101, 12, 12);
    CatArr1 = new GeneticsViewArrow(arrow, arrow2x, [this] { viewModePopUp(1); }, area);
    CatArr1->setGeometry(6, 274, 12, 12);

    for (std::size_t i = 0; i < std::size(GeneratorMenuNames::kGenerate); ++i)
        menuHandlers().add(GeneratorMenuNames::kGenerate[i], [this, i] {
            Generate(static_cast<std::int64_t>(i));
            return true;
        });
    menuBar()->updateEnabled();

    connect(Prg_M, &List_Program_Class::SET_PROGRAM, this,
            [this](const VX_Program& p) { chooseParent(MOM_PRG, *MomText, p); });
    connect(Prg_D, &List_Program_Class::SET_PROGRAM, this,
            [this](const VX_Program& p) { chooseParent(DAD_PRG, *DadText, p); });
    connect(Prg_KIDS, &List_Program_Class::SET_PROGRAM, this, [this](const VX_Program& p) { audition(p, true); });
    connect(Prg_TOP, &List_Program_Class::SET_PROGRAM, this, [this](const VX_Program& p) { audition(p, true); });
    filters.Changed = [this](const GenFilters&) { GFT_Changed(); };
    layOutPane();

    // Prepared quietly: nothing reaches the synthesizer until the user chooses.
    m_quiet = true;
    fillFromSource(*Prg_M, kSourceAll, Prg_KIDS);
    fillFromSource(*Prg_D, kSourceAll, Prg_KIDS);
    m_quiet = false;
}

SndGen_Win::~SndGen_Win()
{
    filters.Changed = nullptr;
}

void SndGen_Win::audition(const VX_Program& program, bool bred)
{
    if (!m_quiet && AutoA->isChecked())
        sendToEdit(program, liveEdit(), bred);
}

void SndGen_Win::chooseParent(VX_Program& parent, QLabel& label, const VX_Program& program)
{
    parent.SetData(program.GetData());
    label.setText(latin1Text(parent.trimName()));
    audition(parent, false);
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
    followModel();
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

void SndGen_Win::viewModePopUp(int pair)
{
    const std::vector<std::string> items(std::begin(List_Module::kViewMenuItems), std::end(List_Module::kViewMenuItems));
    const std::int64_t chosen = popUpTexts(m_services.lists.popups, items, MenuPlace::mouse());
    if (chosen < 0 || chosen >= static_cast<std::int64_t>(items.size()))
        return;
    const std::int64_t mode = List_Module::kViewMenuModes[chosen];
    for (List_Program_Class* list : pair == 0 ? std::array{Prg_M, Prg_D} : std::array{Prg_TOP, Prg_KIDS})
        list->Change_View(mode);
}

void SndGen_Win::layOutPane()
{
    if (!Prg_TOP)
        return;
    const int h = pane()->height();
    const int w = pane()->width();
    const int lower = std::max(10, h - kGeneticsLowerTop - kGeneticsBottomMargin);
    Prg_TOP->setGeometry(6, kGeneticsLowerTop, 262, lower);
    Prg_KIDS->setGeometry(311, kGeneticsLowerTop, 262, lower);
    GFT->setGeometry(kGeneticsGridLeft, kGeneticsGridTop, std::max(10, w - kGeneticsGridLeft - 6),
                     std::max(10, h - kGeneticsGridTop - kGeneticsBottomMargin));
}

std::optional<std::vector<VX_Program>> keptTopOffspring(const GeneticsWindows* genetics)
{
    const SndGen_Win* window = genetics ? genetics->window() : nullptr;
    if (!window || !window->Prg_TOP)
        return std::nullopt;
    const std::span<const VX_Program> kept = window->Prg_TOP->programs();
    return std::vector<VX_Program>(kept.begin(), kept.end());
}

} // namespace vx
