#include "midisetup/DebugSeq.h"

#include "base/UiFonts.h"
#include "controls/WholeTexts.h"
#include "midi/SysexMessages.h"
#include "midi/VX_MIDI_Module.h"
#include "params/ParamTable.h"
#include "params/QvzVirCont.h"
#include "program/VX_Program.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableWidget>

#include <algorithm>
#include <array>

namespace vx {

namespace {

QTableWidget* makeList(QWidget* parent, int columns, const QRect& place)
{
    auto* list = new QTableWidget(DebugSeq::kRows, columns, parent);
    list->setGeometry(place);
    list->setFont(systemFont(14));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setShowGrid(true);
    list->setGridStyle(Qt::DotLine);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(18);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->setSortingEnabled(false);
    // A caption wider than its column ends in "..." and shows whole in its tooltip.
    list->setItemDelegate(new WholeTextTips(list));
    return list;
}

void setCell(QTableWidget& list, int row, int column, std::int64_t value)
{
    const QString text = QString::number(value);
    if (QTableWidgetItem* item = list.item(row, column))
        item->setText(text);
    else
        list.setItem(row, column, new QTableWidgetItem(text));
}

} // namespace

DebugSeq::DebugSeq(const std::vector<QvzVirCont>& parV, VX_MIDI_Module& midi, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)
    , m_parV(parV)
    , m_midi(midi)
{
    setWindowTitle(QStringLiteral("Untitled"));
    resize(kWidth, kHeight);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    ListDS = makeList(this, 8, QRect(6, 0, 525, 362));
    ListDS->setHorizontalHeaderLabels({QStringLiteral("index"), QStringLiteral("Caption"), QStringLiteral("Val"),
                                       QStringLiteral("min"), QStringLiteral("max"), QStringLiteral(" offset"),
                                       QStringLiteral("ID"), QStringLiteral("sID")});
    const std::array<int, 7> widths{60, 120, 60, 60, 60, 60, 30};
    for (int c = 0; c < static_cast<int>(widths.size()); ++c)
        ListDS->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    ListDS->horizontalHeader()->setStretchLastSection(true);

    BevelButton1 = new QPushButton(QStringLiteral("Request"), this);
    BevelButton1->setGeometry(568, 10, 76, 22);
    BevelButton1->setFont(systemFont(14));

    Timer1.setInterval(kSenseMs);

    BevelButton2 = new QPushButton(QStringLiteral("Sense"), this);
    BevelButton2->setGeometry(568, 49, 76, 22);
    BevelButton2->setFont(systemFont(14));

    DB = makeList(this, 2, QRect(656, 10, 124, 352));
    DB->horizontalHeader()->hide();
    DB->setColumnWidth(0, 60);
    DB->setColumnWidth(1, 60);

    connect(BevelButton1, &QPushButton::clicked, this, &DebugSeq::BevelButton1_Action);
    connect(BevelButton2, &QPushButton::clicked, this, &DebugSeq::BevelButton2_Action);
    connect(&Timer1, &QTimer::timeout, this, &DebugSeq::Timer1_Action);
}

void DebugSeq::DispSq(const VX_Program& program)
{
    const int params = std::min<int>(kProgramParamCount, static_cast<int>(m_parV.size()));
    for (int i = 0; i < params; ++i) {
        const QvzVirCont& p = m_parV[static_cast<std::size_t>(i)];
        setCell(*ListDS, i, 0, i);
        if (QTableWidgetItem* item = ListDS->item(i, 1))
            item->setText(QString::fromStdString(p.Caption));
        else
            ListDS->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(p.Caption)));
        setCell(*ListDS, i, 2, p.xValue);
        setCell(*ListDS, i, 3, p.Min);
        setCell(*ListDS, i, 4, p.Max);
        setCell(*ListDS, i, 5, p.Offset);
        setCell(*ListDS, i, 6, p.mID);
        setCell(*ListDS, i, 7, p.sID);
    }
    // A record shorter than 301 bytes shows what it holds and no more.
    const std::size_t bytes = program.Data ? std::min<std::size_t>(program.Data->size(), kRecordRows) : 0;
    for (std::size_t j = 0; j < bytes; ++j) {
        setCell(*DB, static_cast<int>(j), 0, static_cast<std::int64_t>(j));
        setCell(*DB, static_cast<int>(j), 1, (*program.Data)[j]);
    }
}

void DebugSeq::BevelButton1_Action()
{
    m_midi.Send_REQUEST(sysex::kReqCurrent, 0);
}

void DebugSeq::BevelButton2_Action()
{
    if (Timer1.isActive()) {
        Timer1.stop();
        BevelButton2->setText(QStringLiteral("Sense OFF"));
    } else {
        Timer1.start();
        BevelButton2->setText(QStringLiteral("Sense ON"));
    }
}

void DebugSeq::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    Timer1.stop();
}

void DebugSeq::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ListDS->resize(ListDS->width(), height());
    DB->resize(DB->width(), height());
}

} // namespace vx
