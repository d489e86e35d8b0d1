#include "lists/ProgramListBox.h"

#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>

#include "lists/DropAnswer.h"
#include "lists/KeptScrollBar.h"
#include "lists/RowPainter.h"

namespace vx {

Qt::ItemFlags ProgramRowModel::flags(const QModelIndex& index) const
{
    return QAbstractListModel::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QStringList ProgramRowModel::mimeTypes() const
{
    return {QString::fromLatin1(kProgramDragMime)};
}

Qt::DropActions ProgramRowModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

void ProgramRowModel::relayout()
{
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

ProgramListBox::ProgramListBox(QWidget* parent) : QListView(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Most repaints of the list leave its scroll bar as it was.
    setVerticalScrollBar(new KeptScrollBar(Qt::Vertical, this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Below the last row the list is black.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::black);
    setPalette(pal);
}

bool ProgramListBox::movesSelection(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

void ProgramListBox::moveByKey(QKeyEvent* event)
{
    if (movesSelection(*event))
        QListView::keyPressEvent(event);
    else
        event->ignore();
}

void ProgramListBox::keyPressEvent(QKeyEvent* event)
{
    moveByKey(event);
}

void ProgramListBox::keyboardSearch(const QString&)
{
}

void ProgramListBox::showRowsOnScreen(RowPainter& painter, std::int64_t rowHeight)
{
    const int rows = viewport()->height() / static_cast<int>(std::max<std::int64_t>(1, rowHeight)) + 2;
    painter.showRows(this, rows);
}

std::optional<DragPayload> ProgramListBox::payloadOf(const QMimeData* mime)
{
    const QString type = QString::fromLatin1(kProgramDragMime);
    if (!mime || !mime->hasFormat(type))
        return std::nullopt;
    const QByteArray bytes = mime->data(type);
    return DragPayload::decode(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void ProgramListBox::runDrag(const DragPayload& payload, const QPixmap& picture, drag_Class_Prg& carrier)
{
    auto* mime = new QMimeData;
    const std::string bytes = payload.encode();
    mime->setData(QString::fromLatin1(kProgramDragMime), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(picture);
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    // However the drag ended, it is over: nothing may act on it later.
    carrier.dragEnded(payload.generation);
}

void ProgramListBox::dropEvent(QDropEvent* event)
{
    const auto payload = payloadOf(event->mimeData());
    if (!payload) {
        event->ignore();
        return;
    }
    acceptDrag(*event);
    dropPayload(payload);
}

} // namespace vx
