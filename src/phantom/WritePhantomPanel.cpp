#include "phantom/WritePhantomPanel.h"

#include <QEvent>
#include <QLabel>

#include "base/UiFonts.h"
#include "controls/NameFields.h"
#include "library/CatLabel.h"
#include "lists/List_BoxClass.h"
#include "phantom/PhantomClass.h"
#include "phantom/PhantomLists.h"

namespace vx {

WritePhantomContainer::WritePhantomContainer(WritePhantomServices services, QWidget* parent)
    : WritePanel(parent), m_services(std::move(services))
{
    resize(414, 488);
    Label3 = makePanelLabel(PanelLabel::Name, QStringLiteral("New Name:"), 0xF4F4F4);
    sper = new QLineEdit(this);
    sper->setGeometry(100, 0, 288, 24);
    QFont nameFont = helveticaFont(14);
    nameFont.setBold(true);
    sper->setFont(nameFont);
    sper->setToolTip(QStringLiteral("Enter new patch name here"));
    keepProgramNameField(*sper);
    sper->setStyleSheet(QStringLiteral("QLineEdit { color: #FDFDFD; background: #080808; border: 1px solid #5A5A5A; }"));
    Categ11 = makePanelLabel(PanelLabel::CategoryCaption, QStringLiteral("Program Category:"), 0xF0F0F0);
    Categ = makePanelLabel(PanelLabel::Category, QStringLiteral("Category"), 0xFF9200);
    Categ->setCursor(Qt::PointingHandCursor);
    Categ->installEventFilter(this);
    Label1 = makePanelLabel(PanelLabel::Destination, QStringLiteral("Destination:"), 0xF7F7F7);

    Combo_Bank = new PhantomBankListClass(*m_services.painter, this);
    Combo_Bank->setGeometry(100, 60, 288, 90);
    Combo_Prog = new List_BoxClass(*m_services.painter, 3, this);
    Combo_Prog->setGeometry(20, 150, 368, 354);
    Combo_Prog->setColumnWidth(0, 38);
    Combo_Prog->setColumnWidth(1, 200);
    Combo_Prog->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Combo_Prog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (List_BoxClass* list : std::initializer_list<List_BoxClass*>{Combo_Bank, Combo_Prog}) {
        list->setFrameStyle(QFrame::Box | QFrame::Plain);
        list->setLineWidth(1);
    }
    m_progRows = std::make_unique<PhantomTreeRows>(*Combo_Prog);

    PhantomClass& store = *m_services.store;
    Combo_Bank->renamed = [&store](std::int64_t row) { store.EXE_renamePhantomBank(row); };
    connect(Combo_Bank, &QTreeWidget::itemSelectionChanged, this, [&store] { store.Select_Bank(); });
    connect(Combo_Prog, &QTreeWidget::itemSelectionChanged, this,
            [this, &store] { store.phan_PROG = Combo_Prog->ListIndex(); });
    resizeMe();
}

WritePhantomContainer::~WritePhantomContainer() = default;

void WritePhantomContainer::bindStore()
{
    m_services.store->populate(&Combo_Bank->rows(), m_progRows.get());
}

void WritePhantomContainer::fillForWrite()
{
    const VX_Program& edit = *m_services.edit;
    sper->setText(latin1Text(edit.trimName()));
    const std::int64_t category = edit.category();
    setCategory(category, latin1Text(Cat_Label(category, m_services.arc && *m_services.arc)));
    bindStore();
}

bool WritePhantomContainer::action()
{
    PhantomClass& store = *m_services.store;
    // The store changes slots only while it shows phantom banks: for the
    // store it is, whatever panel the phantom banks window shows.
    const bool shownBefore = store.ACTIVE;
    store.ACTIVE = true;
    const QByteArray name = sper->text().toLatin1();
    const bool stored = store.EXE_AddCurrentProg(std::string(name.constData(), static_cast<std::size_t>(name.size())),
                                                 categX, false);
    store.ACTIVE = shownBefore;
    return stored;
}

void WritePhantomContainer::resizeMe()
{
    constexpr int h = List_BoxClass::kRowHeight;
    Combo_Bank->resize(Combo_Bank->width(), 4 * h + 2);
    const int top = Combo_Bank->y() + Combo_Bank->height();
    const int rows = (height() - top - 6) / h;
    Combo_Prog->setGeometry(Combo_Prog->x(), top, Combo_Prog->width(), std::max(0, rows * h + 2));
}

void WritePhantomContainer::setCategory(std::int64_t category, const QString& label)
{
    categX = category;
    Categ->setText(label);
}

void WritePhantomContainer::resizeEvent(QResizeEvent* event)
{
    WritePanel::resizeEvent(event);
    resizeMe();
}

void WritePhantomContainer::showEvent(QShowEvent* event)
{
    WritePanel::showEvent(event);
    // The dialog's activations bind the store to these lists again.
    if (!m_watchingDialog && window() != this) {
        window()->installEventFilter(this);
        m_watchingDialog = true;
    }
}

bool WritePhantomContainer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Categ && event->type() == QEvent::MouseButtonPress) {
        if (onCategoryClicked)
            onCategoryClicked();
        return true;
    }
    if (watched == window() && event->type() == QEvent::WindowActivate && isVisible())
        bindStore();
    return WritePanel::eventFilter(watched, event);
}

} // namespace vx
