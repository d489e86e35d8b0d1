#include "files/PstLoader.h"

#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

#include "state/ListsState.h"
#include "state/ProgramNumber.h"
#include "state/ProgramParts.h"
#include "base/UiFonts.h"
#include "midi/DUMP_Class.h"

namespace vx {

namespace {

constexpr int kWidth = 549;
constexpr int kHeight = 344;
constexpr int kMinHeight = 254;
constexpr int kMaxSize = 32000;
constexpr int kRowHeight = 18;

const QColor kCellBack(0x00, 0x00, 0x00);
const QColor kTextColour(0xF5, 0xF5, 0xF5);
const QColor kCategoryColour(0x60, 0x98, 0xD7);

QString trimmedName(const VX_Program& program)
{
    return latin1Text(program.Name()).trimmed();
}

QPushButton* button(QWidget* parent, const QString& caption, const QRect& place)
{
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(place);
    b->setFont(systemFont(11));
    b->setAutoDefault(false);
    return b;
}

} // namespace

PstLoader::PstLoader(ProgramParts app, ListsState& lists, const std::array<VX_Program, 301>& staged,
                     BankLoaderServices services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_app(app)
    , m_lists(lists)
    , m_staged(staged)
    , m_services(services)
{
    setWindowTitle(QStringLiteral("Bank Loader"));
    setModal(true);
    resize(kWidth, kHeight);
    setMinimumSize(kWidth, kMinHeight);
    setMaximumSize(kMaxSize, kMaxSize);

    StaticText2 = new QLabel(QStringLiteral("Data contents:"), this);
    StaticText2->setGeometry(32, 4, 329, 16);
    StaticText2->setFont(systemFont(11));

    LDbank = new QTreeWidget(this);
    LDbank->setGeometry(32, 24, 330, 300);
    LDbank->setFont(helveticaFont(12));
    LDbank->setColumnCount(3);
    LDbank->setHeaderLabels({QStringLiteral("No."), QStringLiteral("Program"), QStringLiteral("Category")});
    LDbank->setColumnWidth(0, 50);
    LDbank->setColumnWidth(1, 160);
    LDbank->setColumnWidth(2, 150);
    LDbank->setRootIsDecorated(false);
    LDbank->setUniformRowHeights(true);
    LDbank->setSortingEnabled(false);
    LDbank->header()->setSectionsClickable(true); // a press sorts nothing
    LDbank->header()->setSectionsMovable(false);
    LDbank->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LDbank->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LDbank->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    LDbank->setFrameShape(QFrame::Box);
    QPalette pal = LDbank->palette();
    pal.setColor(QPalette::Base, kCellBack);
    pal.setColor(QPalette::AlternateBase, kCellBack);
    pal.setColor(QPalette::HighlightedText, Qt::black);
    LDbank->setPalette(pal);
    LDbank->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LDbank, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex index = LDbank->indexAt(pos);
        if (index.isValid() && index.column() == 1)
            PopUp(index.row());
    });

    const char* ranges[] = {"Load to:   001 - 100", "Load to:   101 - 200", "Load to:   201 - 300"};
    for (int n = 0; n < 3; ++n) {
        PushA[static_cast<std::size_t>(n)] = button(this, QString::fromLatin1(ranges[n]), QRect(386, 26 + 28 * n, 143, 18));
        PushA[static_cast<std::size_t>(n)]->hide();
        connect(PushA[static_cast<std::size_t>(n)], &QPushButton::clicked, this, [this, n] { PushA_Action(n); });
    }
    PushC = button(this, QStringLiteral("-"), QRect(386, 130, 143, 18));
    PushC->hide();
    connect(PushC, &QPushButton::clicked, this, &PstLoader::PushC_Action);
    PushS = button(this, QStringLiteral("-"), QRect(386, 154, 143, 18));
    PushS->setToolTip(QStringLiteral("Send to Edit Buffer"));
    PushS->hide();
    connect(PushS, &QPushButton::clicked, this, &PstLoader::PushS_Action);

    ButAllL = button(this, QStringLiteral("Load"), QRect(400, 238, 114, 20));
    ButAllL->hide();
    connect(ButAllL, &QPushButton::clicked, this, &PstLoader::ButAllL_Action);
    ButAllLT = button(this, QStringLiteral("Load and Transmit"), QRect(400, 266, 114, 20));
    ButAllLT->hide();
    connect(ButAllLT, &QPushButton::clicked, this, &PstLoader::ButAllLT_Action);
    ButClose = button(this, QStringLiteral("Close"), QRect(409, 304, 96, 20));
    ButClose->setDefault(true);
    connect(ButClose, &QPushButton::clicked, this, &QDialog::reject);
}

bool PstLoader::valid(const VX_Program& program)
{
    return program.hasWholeRecord();
}

void PstLoader::prepare(int mode, int first, int last)
{
    LoadType = mode;
    LDbank->clear();
    first = std::max(first, 0);
    last = std::min(last, 299);
    QList<QTreeWidgetItem*> rows;
    for (int i = first; i <= last; ++i) {
        // A copy: reading the category must not touch the staged program.
        VX_Program program = m_staged[static_cast<std::size_t>(i)];
        auto* item = new QTreeWidgetItem(
            {QString::number(i + 1), latin1Text(program.Name()), latin1Text(program.Category(m_app.synth.VX_ARC))});
        for (int c = 0; c < 3; ++c) {
            item->setBackground(c, kCellBack);
            item->setForeground(c, c == 2 ? kCategoryColour : kTextColour);
            item->setSizeHint(c, QSize(0, kRowHeight));
        }
        rows.append(item);
    }
    LDbank->addTopLevelItems(rows);
    const bool userBank = mode == kBankLoaderUserBank;
    for (QPushButton* b : PushA)
        b->setVisible(userBank);
    ButAllL->setVisible(!userBank);
    ButAllLT->setVisible(!userBank);
}

void PstLoader::ButAllL_Action()
{
    for (std::size_t i = 0; i < 300; ++i)
        if (valid(m_staged[i]))
            m_app.bank.EVL_PROG[i].SetData(*m_staged[i].Data);
    if (m_services.display)
        m_services.display->UpdateBanks(true);
    accept();
}

int PstLoader::queuePrograms(int count, int base)
{
    if (!m_services.queue)
        return 0;
    int slot = 0;
    for (int j = 0; j < count; ++j) {
        const VX_Program& program = m_staged[static_cast<std::size_t>(j)];
        if (valid(program) && m_services.queue->add_Item(program, base + j, slot))
            ++slot;
    }
    return slot;
}

void PstLoader::ButAllLT_Action()
{
    // With nothing valid to send the transmit window is not opened, so nothing
    // left in the queue by an earlier transfer can go out in its place.
    if (queuePrograms(300, 0) > 0)
        m_services.queue->Load_Transmit(0, 299);
    accept();
}

void PstLoader::PushA_Action(int n)
{
    if (n < 0 || n > 2)
        return;
    if (queuePrograms(100, n * 100) > 0)
        m_services.queue->Load_Transmit(n * 100, n * 100 + 99);
}

bool PstLoader::PopUp(int row)
{
    if (row < 0 || row > 99 || row >= LDbank->topLevelItemCount())
        return false;
    toSend = row;
    const QString s = QString::fromStdString(Declaration_Module::FormatPrg(row)) + QStringLiteral("  ")
        + trimmedName(m_staged[static_cast<std::size_t>(row)]);
    PushC->setText(literalCaption(QStringLiteral("Copy: ") + s));
    PushS->setText(literalCaption(QStringLiteral("Send: ") + s));
    PushC->show();
    PushS->show();
    return false;
}

void PstLoader::PushC_Action()
{
    const VX_Program& program = m_staged[static_cast<std::size_t>(toSend)];
    if (!valid(program))
        return;
    m_lists.PLIB.copy_Add_OneProgram(program, true);
}

void PstLoader::PushS_Action()
{
    const VX_Program& program = m_staged[static_cast<std::size_t>(toSend)];
    if (!valid(program) || !m_services.sender || !m_services.display)
        return;
    m_app.editor.sendEdit(program, true, dumpRoute(m_app, *m_services.sender), *m_services.display);
}

void PstLoader::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ResizeMe();
}

void PstLoader::ResizeMe()
{
    ButClose->move(ButClose->x(), height() - 40);
    LDbank->resize(LDbank->width(), height() - LDbank->y() - 20);
    // "Load" and "Load and Transmit" keep their distance above Close (at the
    // first height exactly where they were placed), so a shorter window
    // never pushes them under Close or out of sight.
    ButAllL->move(ButAllL->x(), ButClose->y() - 66);
    ButAllLT->move(ButAllLT->x(), ButClose->y() - 38);
}

BankLoaderWindows::BankLoaderWindows(ProgramParts app, ListsState& lists, const std::array<VX_Program, 301>& staged,
                                     BankLoaderServices services, ModalRunner& runner, QWidget* parent)
    : m_runner(runner)
    , m_slot([app, &lists, &staged, services, parent] { return new PstLoader(app, lists, staged, services, parent); })
{
}

void BankLoaderWindows::Show_PST(int mode, int first, int last)
{
    if (PstLoader* old = m_slot.window())
        old->done(QDialog::Rejected);
    PstLoader& window = m_slot.get();
    window.prepare(mode, first, last);
    m_runner.runModal(window);
}

} // namespace vx
