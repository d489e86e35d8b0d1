#pragma once
// What every field a name is typed into shares: the rename dialog, Add To
// Librarian, the Write Program panels and the editors opened in a list row.
//
// A program-name field takes printable ASCII only (0x20-0x7E: no line ends,
// no control bytes, no accented letters) and at most the 12 characters a
// program holds; a phantom bank name takes printable Latin-1 (also
// 0xA0-0xFF), the bytes a collection file keeps, with no bound on its length.
// A key (or a paste, or a drop) that would bring in a character the name
// cannot hold, or make it longer, is refused at typing, never dropped
// silently when the name is written. A text the program puts into the field
// (a name read from a file or a record) keeps only what the field can hold,
// so what the field shows is what is written.
//
// InPlaceNameEditor is the one editor a name is typed into where a list
// shows it (the snapshots, the phantom slots, the phantom banks). It sits on
// its own white field with black text, whatever the list's colours (a dark
// list's palette would otherwise give black text on a black field), and
// reports every change the user types. It is the list's index widget for
// the cell: the list keeps it over the cell while rows scroll, and the row's
// own repaints never replace what is being typed. It closes when it loses
// the keyboard focus or Return is pressed.

#include <QLineEdit>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QRgb>

#include <functional>

#include "program/VX_Program.h"

class QAbstractItemView;

namespace vx {

// What a name field holds.
enum class NameKind {
    Program,      // printable ASCII, at most 12 characters
    PhantomBank,  // printable Latin-1, no bound
};

// Makes the field take only what the name can hold.
void keepNameField(QLineEdit& field, NameKind kind);
inline void keepProgramNameField(QLineEdit& field)
{
    keepNameField(field, NameKind::Program);
}

class InPlaceNameEditor final : public QLineEdit {
    Q_OBJECT
public:
    static constexpr QRgb kFieldColour = 0xFFFFFF;
    static constexpr QRgb kTextColour = 0x000000;

    // Opens the editor over the cell of the view, filled with `text` (what
    // the name can hold of it), all of it selected (typing replaces it);
    // `edited` runs with the text after each change the user makes.
    // The editor already open over that cell is replaced. Null for a cell
    // that does not exist.
    static InPlaceNameEditor* open(QAbstractItemView& view, const QModelIndex& cell, const QString& text,
                                   NameKind kind, std::function<void(const QString&)> edited);
    // The editor open over the cell, or null.
    static InPlaceNameEditor* at(const QAbstractItemView& view, const QModelIndex& cell);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    InPlaceNameEditor(QAbstractItemView& view, const QModelIndex& cell, NameKind kind);
    // Leaves the cell once the event being handled has returned.
    void closeSoon();

    QPointer<QAbstractItemView> m_view;
    QPersistentModelIndex m_cell;
};

} // namespace vx
