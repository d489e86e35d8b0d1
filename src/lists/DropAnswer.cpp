#include "lists/DropAnswer.h"

#include <QDropEvent>
#include <QMimeData>

#include "lists/DragCarrier.h"

namespace vx {

bool acceptDrag(QDropEvent& event)
{
    const QMimeData* mime = event.mimeData();
    if (mime && mime->hasFormat(QString::fromLatin1(kProgramDragMime))) {
        event.acceptProposedAction();
        return true;
    }
    if (!(event.possibleActions() & Qt::CopyAction)) {
        event.ignore();
        return false;
    }
    event.setDropAction(Qt::CopyAction);
    event.accept();
    return true;
}

} // namespace vx
