#include "menus/OSC_Type_Select.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

#include "base/UiFonts.h"
#include "midi/TransmitWindow.h"
#include "params/OscTypes.h"

namespace vx {

namespace {

QFont arial12()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    return font;
}

QPushButton* makeButton(QWidget* parent, const QString& caption, int left, int top, int width)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(left, top, width, 22);
    button->setFont(arial12());
    button->setAutoDefault(false);
    return button;
}

} // namespace

OSC_Type_Select::OSC_Type_Select(bool arc, Send send, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_arc(arc), m_send(std::move(send))
{
    setObjectName(QStringLiteral("OSC_Type_Select"));
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_DeleteOnClose, false);

    const char* captions[] = {"ANALOG", "TZGS", "PCM", "MIC"};
    const int lefts[] = {9, 93, 177, 261};
    for (int i = 0; i < 4; ++i) {
        But_SEL[static_cast<std::size_t>(i)] = makeButton(this, QString::fromLatin1(captions[i]), lefts[i], 6, 80);
        connect(But_SEL[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { But_SEL_Action(i); });
    }

    KM_SELECT = new QTreeWidget(this);
    KM_SELECT->setGeometry(9, 40, 249, 311);
    KM_SELECT->setColumnCount(3);
    KM_SELECT->setHeaderHidden(true);
    KM_SELECT->setRootIsDecorated(false);
    KM_SELECT->setSelectionMode(QAbstractItemView::ExtendedSelection);
    KM_SELECT->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    KM_SELECT->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    KM_SELECT->setColumnWidth(0, 38);
    KM_SELECT->setColumnWidth(1, 200);
    KM_SELECT->header()->setStretchLastSection(true);
    QFont listFont = KM_SELECT->font();
    listFont.setPixelSize(12);
    KM_SELECT->setFont(listFont);
    KM_SELECT->setStyleSheet(QStringLiteral(
        "QTreeWidget { background: #1c1c1c; color: white; }"
        "QTreeWidget::item { height: 22px; }"
        "QTreeWidget::item:selected { background: #0080C0; color: #FFFFEE; }"));
    // Row r is type r: the row's index, the number it shows and the value it sends agree.
    const std::int64_t last = oscTypeMax(m_arc);
    for (std::int64_t v = 0; v <= last; ++v) {
        auto* row = new QTreeWidgetItem(KM_SELECT);
        row->setText(0, QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0')));
        const std::string_view name = Desc_OSCType(v, m_arc);
        row->setText(1, latin1Text(name));
        row->setForeground(0, QColor(0xD3, 0xA4, 0x12));
        row->setForeground(1, Qt::white);
    }
    connect(KM_SELECT, &QTreeWidget::itemSelectionChanged, this, &OSC_Type_Select::KM_SELECT_Change);

    scloff = makeButton(this, QStringLiteral("OFF"), 271, 276, 60);
    connect(scloff, &QPushButton::clicked, this, &OSC_Type_Select::scloff_Action);
    oks = makeButton(this, QStringLiteral("OK"), 271, 310, 60);
    oks->setDefault(true);
    connect(oks, &QPushButton::clicked, this, &QDialog::accept);
}

QString OSC_Type_Select::oscillatorName(std::int64_t index)
{
    switch (index) {
    case 28: return QStringLiteral("Timbre A OSC 1");
    case 33: return QStringLiteral("Timbre A OSC 2");
    case 38: return QStringLiteral("Timbre A OSC 3");
    case 108: return QStringLiteral("Timbre B OSC 1");
    case 113: return QStringLiteral("Timbre B OSC 2");
    case 118: return QStringLiteral("Timbre B OSC 3");
    default: return {};
    }
}

int OSC_Type_Select::familyRow(int button, bool arc)
{
    switch (button) {
    case 0: return 1;               // "Saw"
    case 1: return 33;              // "Syn Sine 1"
    case 2: return arc ? 73 : 93;   // "R7 Piano" / "Bell 3"
    case 3: return static_cast<int>(oscTypeMax(arc)); // "Mic In"
    default: return -1;
    }
}

void OSC_Type_Select::prepare(std::int64_t index)
{
    ParIndex = index;
    setWindowTitle(QStringLiteral("Select Oscillator Type: ") + oscillatorName(index));
}

void OSC_Type_Select::KM_SELECT_Change()
{
    int first = -1;
    for (const QModelIndex& index : KM_SELECT->selectionModel()->selectedRows())
        first = first < 0 ? index.row() : std::min(first, index.row());
    if (first >= 0 && m_send)
        m_send(ParIndex, first);
}

void OSC_Type_Select::But_SEL_Action(int index)
{
    const int row = familyRow(index, m_arc);
    QTreeWidgetItem* item = KM_SELECT->topLevelItem(row);
    if (!item)
        return;
    KM_SELECT->clearSelection();
    KM_SELECT->setCurrentItem(item);
    KM_SELECT->scrollToItem(item);
}

void OSC_Type_Select::scloff_Action()
{
    if (m_send)
        m_send(ParIndex, 0);
    accept();
}

void OscTypeChooserWindow::ShowMe(std::int64_t paramIndex)
{
    OSC_Type_Select chooser(m_arc, m_send, m_parent);
    chooser.prepare(paramIndex);
    m_runner.runModal(chooser);
}

} // namespace vx
