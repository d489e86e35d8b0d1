#include "lists/ProgramDrag.h"

#include <QDrag>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

namespace vx {

std::optional<DragPayload> programDragPayload(const QMimeData* mime)
{
    const QString type = QString::fromLatin1(kProgramDragMime);
    if (!mime || !mime->hasFormat(type))
        return std::nullopt;
    const QByteArray bytes = mime->data(type);
    return DragPayload::decode(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void runProgramDrag(QWidget& source, const DragPayload& payload, const QPixmap& picture, drag_Class_Prg& carrier)
{
    auto* mime = new QMimeData;
    const std::string bytes = payload.encode();
    mime->setData(QString::fromLatin1(kProgramDragMime), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    auto* drag = new QDrag(&source);
    drag->setMimeData(mime);
    drag->setPixmap(picture);
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    // However the drag ended, it is over: nothing may act on it later.
    carrier.dragEnded(payload.generation);
}

} // namespace vx
