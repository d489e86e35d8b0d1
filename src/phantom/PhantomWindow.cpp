#include "phantom/PhantomWindow.h"

#include <QKeyEvent>
#include <QPainter>

#include "base/UiFonts.h"
#include "controls/FixedLayout.h"
#include "controls/WholeTexts.h"
#include "controls/QvzBut.h"
#include "lists/List_Module.h"
#include "lists/RowPainter.h"
#include "menus/PhantomMenuItems.h"
#include "phantom/PhantomBanks.h"
#include "phantom/PhantomClass.h"
#include "phantom/PhantomLists.h"

namespace vx {

namespace {

constexpr QRgb kPhantomHeading = 0xF7F7F7;
constexpr QRgb kPhantomPanelBack = 0x0B0B0B;

QvzBut* phantomPanelButton(ControlArt& art, QWidget* parent, const QString& caption, QRect place)
{
    auto* button = new QvzBut(art, parent);
    button->SetMe(QString(), QvzBut::kNoCommand, QvzBut::kStyleSlices18);
    button->SetCaption(caption);
    button->setGeometry(place);
    return button;
}

} // namespace

// ---- the panel ------------------------------------------------------------------------

Phantom_control::Phantom_control(PhantomWindowServices services, QWidget* parent)
    : QWidget(parent), m_services(std::move(services))
{
    PhantomClass& store = *m_services.store;
    ButPhantomBanks = phantomPanelButton(*m_services.art, this, QStringLiteral("PHANTOM BANKS"), {8, 3, 120, 18});
    But_Factory = phantomPanelButton(*m_services.art, this, QStringLiteral("FACTORY BANKS"), {132, 3, 120, 18});
    But_Edit = phantomPanelButton(*m_services.art, this, QStringLiteral("EDIT"), {414, 3, 41, 18});
    But_Edit->setToolTip(QStringLiteral("Edit Current Program"));

    // The status line as wide as the lists under it: a longer message ends
    // in "..." and shows whole in the tooltip.
    Stat = new QLabel(QStringLiteral("-"), this);
    Stat->setGeometry(kListLeft, 25, kListWidth, 16);
    Stat->setFont(systemFont(11));
    setTextColor(*Stat, 0xFFFFFF);
    TimerStat.setSingleShot(true);
    TimerStat.setInterval(kStatusMs);
    connect(&TimerStat, &QTimer::timeout, Stat, [this] { setWholeOrElided(*Stat, QString()); });

    LabelB = makeLabel(this, QStringLiteral("Banks:"), {kListLeft, 50, 106, 20}, 12, kPhantomHeading);
    LabelB->setFont(helveticaFont(12));
    LabelP = makeLabel(this, QStringLiteral("Programs:"), {kListLeft, 160, 106, 20}, 12, kPhantomHeading);
    LabelP->setFont(helveticaFont(12));

    Combo_Bank = new PhantomBankListClass(*m_services.painter, this);
    FacList = new PhantomBankListClass(*m_services.painter, this);
    for (std::size_t list = 0; list < PhantomBanks::kFactoryLists; ++list) {
        const std::string_view name = PhantomBanks::factoryList(list).name;
        FacList->Add_Item(QString(), 0)->setText(1, QString::fromLatin1(name.data(), qsizetype(name.size())));
    }

    PhantomProgHooks hooks;
    hooks.nameClicked = [&store](std::int64_t row) { store.clickedName(row); };
    hooks.categoryClicked = [&store](std::int64_t) { store.EXE_ChangeCategory(); };
    hooks.sendClicked = [this, &store](std::int64_t row) {
        store.audition(row);
        if (row < PhantomClass::kSlots)
            showStatus(QStringLiteral("Sent: ") + latin1Text(store.PHAN_P[static_cast<std::size_t>(row)].Name()));
        if (m_services.silence)
            m_services.silence();
    };
    hooks.renamed = [&store](std::int64_t row) { store.EXE_renamePhantomRow(row); };
    hooks.canRename = [&store](std::int64_t row) {
        return row >= 0 && row < PhantomClass::kSlots && store.PHAN_P[static_cast<std::size_t>(row)].OK();
    };
    hooks.contextMenu = [&store](QPoint global) { store.construct_PROG_Popmenu(global.x(), global.y()); };
    hooks.dragRows = [this, &store](std::int64_t row) -> std::optional<DragPayload> {
        if (row < 0 || !m_services.carrier)
            return std::nullopt;
        std::vector<VX_Program> dragged;
        for (const std::int64_t r : Combo_Prog->selectedRows())
            if (r < PhantomClass::kSlots && store.PHAN_P[static_cast<std::size_t>(r)].hasWholeRecord())
                dragged.push_back(store.PHAN_P[static_cast<std::size_t>(r)]);
        return m_services.carrier->startDrag(DragTags::kPhantom, std::move(dragged), 0, row);
    };
    hooks.dragPicture = [this] {
        return m_services.carrier ? m_services.painter->dragPicture(m_services.carrier->DRAG) : QPixmap();
    };
    hooks.dragOver = [this](std::int64_t row) {
        if (m_services.carrier)
            m_services.carrier->Source_B(0, row);
    };
    hooks.drop = [this](const std::optional<DragPayload>& payload) { return dropOnPrograms(payload); };
    hooks.carrier = m_services.carrier;
    hooks.gonot = m_services.gonot;
    Combo_Prog = new PhantomProgListClass(*m_services.pictures, std::move(hooks), this);

    for (QWidget* list : std::initializer_list<QWidget*>{Combo_Bank, FacList, Combo_Prog})
        list->setGeometry(kListLeft, 70, kListWidth, 4 * kRowHeight + 2);

    Combo_Bank->renamed = [&store](std::int64_t row) { store.EXE_renamePhantomBank(row); };
    // The factory list's names can be edited too; the store renames nothing
    // while a factory list is shown.
    FacList->renamed = [&store](std::int64_t row) { store.EXE_renamePhantomBank(row); };
    connect(Combo_Bank, &QTreeWidget::itemSelectionChanged, this, [&store] { store.Select_Bank(); });
    connect(FacList, &QTreeWidget::itemSelectionChanged, this, [this, &store] {
        // A selection made while received data is applied is the program's
        // own echo, not the user's choice: the list shown stays.
        if (m_services.gonot && *m_services.gonot)
            return;
        store.Change_FactoryList(FacList->ListIndex());
    });
    connect(ButPhantomBanks, &QvzBut::Changed, this, [this] { SwitchPhan(true); });
    connect(But_Factory, &QvzBut::Changed, this, [this] { SwitchPhan(false); });
    connect(But_Edit, &QvzBut::Changed, this, [this, &store] {
        if (!store.assert_BP())
            return;
        // The store sends the slot and brings the editor forward.
        store.Send_and_edit();
    });

    // Opens on the phantom banks, which binds the store to the lists.
    SwitchPhan(true);
    ResizeMe();
}

void Phantom_control::bindStore()
{
    m_services.store->populate(&Combo_Bank->rows(), Combo_Prog);
}

void Phantom_control::SwitchPhan(bool phantom)
{
    PhantomClass& store = *m_services.store;
    store.ACTIVE = phantom;
    const int listTop = LabelB->y() + LabelB->height();
    PhantomBankListClass* shown = phantom ? Combo_Bank : FacList;
    PhantomBankListClass* hidden = phantom ? FacList : Combo_Bank;
    // The hidden list keeps its selection for the next switch back.
    hidden->hide();
    hidden->move(kHiddenLeft, hidden->y());
    shown->move(kListLeft, listTop);
    shown->show();
    Combo_Prog->move(kListLeft, Combo_Prog->y());
    // The Write Program dialog may have held the store meanwhile.
    bindStore();
    if (phantom) {
        store.Select_Bank();
    } else {
        // The factory panel always opens on the first factory list.
        store.Change_FactoryList(0);
    }
    Combo_Prog->show();
    emit Switch_Panels();
    ResizeMe();
}

void Phantom_control::ResizeMe()
{
    LabelB->move(LabelB->x(), 50);
    const int bankTop = LabelB->y() + LabelB->height();
    const int bankHeight = 4 * kRowHeight + 2;
    for (PhantomBankListClass* list : {Combo_Bank, FacList})
        list->setGeometry(list->x(), bankTop, kListWidth, bankHeight);
    LabelP->move(LabelP->x(), bankTop + bankHeight);
    const int progTop = LabelP->y() + LabelP->height();
    // Whole rows only, the list's bottom at least 4 pixels above the panel's.
    const int rows = (height() - progTop - 6) / kRowHeight;
    Combo_Prog->setGeometry(Combo_Prog->x(), progTop, kListWidth, std::max(0, rows * kRowHeight + 2));
}

void Phantom_control::showStatus(const QString& text)
{
    TimerStat.start();
    setWholeOrElided(*Stat, text);
}

bool Phantom_control::dropOnPrograms(const std::optional<DragPayload>& payload)
{
    drag_Class_Prg* carrier = m_services.carrier;
    // Only the drag in progress is taken: foreign or stale payloads change nothing.
    if (!carrier || !payload || !carrier->carries(*payload))
        return false;
    PhantomClass& store = *m_services.store;
    if (payload->tag != DragTags::kPhantom) {
        if (writeDropQuestion())
            store.dropPrograms(carrier->DRAG);
    } else if (carrier->DRAG_COUNT() == 1 && carrier->exPr_A >= 0 && carrier->exPr_B >= 0
               && !(carrier->exBn_A == carrier->exBn_B && carrier->exPr_A == carrier->exPr_B)) {
        // One program dragged within the list: the two slots change places.
        store.exchangeSlots(carrier->exPr_A, carrier->exPr_B);
    }
    carrier->reset();
    return true;
}

bool Phantom_control::writeDropQuestion()
{
    PhantomClass& store = *m_services.store;
    const std::int64_t count = m_services.carrier->DRAG_COUNT();
    if (!store.ACTIVE || count == 0 || !m_services.messages)
        return false;
    if (!store.assert_BP()) {
        m_services.messages->message("Select destination.");
        return false;
    }
    const std::int64_t first = store.phan_PROG;
    const auto slotText = [&store](std::int64_t s) {
        return PhantomClass::FormatPhan(s) + " " + store.PHAN_P[static_cast<std::size_t>(s)].trimName();
    };
    std::string question = "Replace: " + slotText(first);
    if (count > 1)
        question += "...  ..." + slotText(std::min<std::int64_t>(first + count - 1, PhantomClass::kSlots - 1));
    return m_services.messages->askYesNo(question + "?");
}

void Phantom_control::paintEvent(QPaintEvent*)
{
    // A dark appearance (a dark window colour) shows the window's own background.
    if (palette().color(QPalette::Window).lightness() < 128)
        return;
    QPainter g(this);
    g.fillRect(rect(), QColor::fromRgb(kPhantomPanelBack));
}

void Phantom_control::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizeMe();
}

// ---- the window -----------------------------------------------------------------------

PhanSnd::PhanSnd(PhantomWindowServices services, QWidget* parent)
    : QMainWindow(parent), m_services(std::move(services))
{
    m_bar = new MenuBar(MenuPhantomItems(), this);
    setMenuBar(m_bar);
    setWindowTitle(QStringLiteral("Phantom Banks"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    // The sizes are the panel's: the menu bar lies above it, so the window
    // is taller by the bar's height.
    const int bar = m_bar->sizeHint().height();
    resize(kWidth, kHeight + bar);
    setMinimumSize(kWidth, kMinHeight + bar);
    setMaximumSize(32000, 32000);

    PCON = new Phantom_control(m_services, this);
    PCON->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(PCON);
    connect(PCON, &Phantom_control::Switch_Panels, this, &PhanSnd::PCON_Switch_Panels);
    PCON_Switch_Panels();

    // The device banks' items take the banks' short names.
    for (std::int64_t n = 0; n < 3; ++n) {
        const std::string bank = List_Module::Bank_Name_Short(n);
        for (const std::string_view array :
             {MenuPhantomNames::kLoadFromBank, MenuPhantomNames::kExportBank, MenuPhantomNames::kSendToBank})
            if (QAction* item = m_bar->item(phantomArrayItem(array, n)))
                item->setText(QString::fromStdString(phantomArrayText(array, bank)));
    }
    addMenuHandlers();
    m_bar->setHandlers({&m_handlers});
}

PhanSnd::~PhanSnd()
{
    // The bar goes with the window; it must not reach the handlers meanwhile.
    m_bar->setHandlers({});
}

void PhanSnd::addMenuHandlers()
{
    PhantomClass& store = *m_services.store;
    auto run = [this](std::string_view name, std::function<void()> command) {
        m_handlers.add(name, [command = std::move(command)] {
            command();
            return true;
        });
    };
    run("EditNewCollection", [&store] { store.menu_EditNewCollection(); });
    run("FileLoadBankCollectionFile", [&store] { store.menu_FileLoadBankCollectionFile(); });
    run("FileSaveBankCollectionFile", [&store] { store.menu_FileSaveBankCollectionFile(); });
    run("LoadBankFromFromFile", [&store] { store.menu_LoadBankFromFromFile(); });
    run("LoadFromGeneticsTopOffSpring", [&store] { store.menu_LoadFromGeneticsTopOffSpring(); });
    run(MenuPhantomNames::kClose, [this] { hide(); });
    run("EditCopyX", [&store] { store.menu_EditCopyX(); });
    run("EditPaste", [&store] { store.menu_EditPaste(); });
    run("EditAddCurrentProgram", [&store] { store.menu_EditAddCurrentProgram(); });
    run("EditInitialize", [&store] { store.menu_EditInitialize(); });
    run("EditClearBank", [&store] { store.menu_EditClearBank(); });
    run("EditAddIntializedbank", [&store] { store.menu_EditAddIntializedbank(); });
    for (std::int64_t n = 0; n < 3; ++n) {
        run(phantomArrayItem(MenuPhantomNames::kLoadFromBank, n), [&store, n] { store.menu_LoadFromProgramBank(n); });
        run(phantomArrayItem(MenuPhantomNames::kExportBank, n), [&store, n] { store.menu_ExportBank(n); });
        run(phantomArrayItem(MenuPhantomNames::kSendToBank, n), [&store, n] { store.menu_MIDIDumpBanktoBank(n); });
    }
}

void PhanSnd::followModel()
{
    m_services.store->showCategories();
}

void PhanSnd::PCON_Switch_Panels()
{
    // Hidden, never disabled: the factory panel shows only what reads the
    // shown programs.
    const bool phantom = m_services.store->ACTIVE;
    for (const std::string_view name : MenuPhantomNames::kPhantomPanelOnly)
        if (QAction* item = m_bar->item(name))
            item->setVisible(phantom);
}

bool PhanSnd::event(QEvent* event)
{
    // Another window (the Write Program dialog) may have bound the store to
    // its lists: coming to the front takes it back while the phantom banks
    // are shown.
    if (event->type() == QEvent::WindowActivate && m_services.store->ACTIVE)
        PCON->bindStore();
    return QMainWindow::event(event);
}

void PhanSnd::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool quiet = text.isEmpty() || text.at(0).unicode() == 27 || text.at(0).unicode() == 1;
    if (!quiet && m_services.playKey)
        m_services.playKey(text);
    QMainWindow::keyPressEvent(event);
}

// ---- the family -----------------------------------------------------------------------

PhantomWindows::PhantomWindows(PhantomWindowServices services)
    : m_services(std::move(services)), m_slot([this] { return new PhanSnd(m_services); })
{
    // "Close" only hides the window; the close box ends it.
    m_slot.hidingKeepsOpen();
}

void PhantomWindows::status(const std::string& text)
{
    if (PhanSnd* window = m_slot.window())
        window->PCON->showStatus(latin1Text(text));
}

void PhantomWindows::rebind()
{
    if (PhanSnd* window = m_slot.window(); window && m_services.store->ACTIVE)
        window->PCON->bindStore();
}

} // namespace vx
