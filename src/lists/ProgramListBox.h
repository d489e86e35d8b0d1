#pragma once
// What every list of programs shares as an item view: rows drawn by the row
// painters (no text of their own, black below the last row), several rows
// selectable, rows dragged out and the program's own drags taken in, the
// stock scroll bar kept as a picture, and the keys of a list.
//
// Keys: the arrows, Page Up/Down, Home and End move the selection as in any
// list. Every other key, the letters, digits and punctuation above all, is
// left to the window: typing never searches the names, since a typed key
// may be a note to play.

#include <QAbstractListModel>
#include <QListView>

#include <cstdint>
#include <optional>

#include "lists/DragCarrier.h"

class QMimeData;

namespace vx {

class RowPainter;

// The rows of a program list: they carry no data of their own (the
// delegate paints from where the programs live), can be dragged and take
// the program's own drags.
class ProgramRowModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    Qt::DropActions supportedDropActions() const override;

    void begin() { beginResetModel(); }
    void end() { endResetModel(); }
    // The rows stay, their height changed.
    void relayout();
};

class ProgramListBox : public QListView {
    Q_OBJECT
public:
    explicit ProgramListBox(QWidget* parent = nullptr);

    // True for the keys that move a list's selection (arrows, Page Up/Down, Home, End).
    static bool movesSelection(const QKeyEvent& event);
    // A selection-moving key, handled as the list's own; any other key is
    // left unaccepted for the window.
    void moveByKey(QKeyEvent* event);
    // Typed text never searches the rows.
    void keyboardSearch(const QString& search) override;

    // The program's own drag payload carried by the data, if any.
    static std::optional<DragPayload> payloadOf(const QMimeData* mime);
    // Acts on a drop of the payload; false when the list refuses it.
    virtual bool dropPayload(const std::optional<DragPayload>& payload) = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A drop carrying the program's own payload goes to dropPayload; any
    // other is refused.
    void dropEvent(QDropEvent* event) override;
    // Tells the row painter how many rows of that height the list can show
    // (a partly shown one at the top and at the bottom included), which
    // bounds the row pictures it keeps.
    void showRowsOnScreen(RowPainter& painter, std::int64_t rowHeight);
    // Runs the platform's drag of the payload with the picture; however it
    // ends, the carrier forgets that drag.
    void runDrag(const DragPayload& payload, const QPixmap& picture, drag_Class_Prg& carrier);
};

} // namespace vx
