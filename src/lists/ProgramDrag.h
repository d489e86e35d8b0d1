#pragma once
// The platform side of a program drag, shared by every program list: the
// payload under the program's own MIME type, the drag loop, and the carrier
// emptied when the drag ends, wherever it ended.

#include <optional>

#include "lists/DragCarrier.h"

class QMimeData;
class QPixmap;
class QWidget;

namespace vx {

// The payload a drag carries; none for anything but the program's own drags.
std::optional<DragPayload> programDragPayload(const QMimeData* mime);

// Runs the platform drag of the payload from `source`, showing `picture`;
// when it has ended the carrier drops that drag.
void runProgramDrag(QWidget& source, const DragPayload& payload, const QPixmap& picture, drag_Class_Prg& carrier);

} // namespace vx
