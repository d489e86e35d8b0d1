#include "controls/NameFields.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QFocusEvent>
#include <QRegularExpressionValidator>
#include <QStyleOptionViewItem>
#include <QTimer>

namespace vx {

void keepNameField(QLineEdit& field, int maxLength)
{
    field.setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\x20-\\x7E]*")), &field));
    // 32767 is QLineEdit's own bound.
    field.setMaxLength(maxLength > 0 ? maxLength : 32767);
}

InPlaceNameEditor::InPlaceNameEditor(QAbstractItemView& view, const QModelIndex& cell, int maxLength)
    : m_view(&view), m_cell(cell)
{
    setFont(view.font());
    setFrame(false);
    setTextMargins(2, 0, 2, 0);
    keepNameField(*this, maxLength);
    // Every role the field paints with, in every state, so nothing of the
    // list's palette shows through.
    QPalette colours = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, QColor::fromRgb(kFieldColour));
        colours.setColor(group, QPalette::Window, QColor::fromRgb(kFieldColour));
        colours.setColor(group, QPalette::Text, QColor::fromRgb(kTextColour));
        colours.setColor(group, QPalette::WindowText, QColor::fromRgb(kTextColour));
        colours.setColor(group, QPalette::Highlight, QColor::fromRgb(0x3875D7));
        colours.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    setPalette(colours);
    setAutoFillBackground(true);
    connect(this, &QLineEdit::returnPressed, this, &InPlaceNameEditor::closeSoon);
}

InPlaceNameEditor* InPlaceNameEditor::open(QAbstractItemView& view, const QModelIndex& cell, const QString& text,
                                           int maxLength, std::function<void(const QString&)> edited)
{
    if (!cell.isValid() || cell.model() != view.model())
        return nullptr;
    auto* editor = new InPlaceNameEditor(view, cell, maxLength);
    editor->setText(text);
    // The view owns it from here (and deletes the one it replaces).
    view.setIndexWidget(cell, editor);
    // In its cell's box at once, as the list's delegate places its editors
    // (the list lays them out again in the same way as rows move).
    if (QAbstractItemDelegate* delegate = view.itemDelegateForIndex(cell)) {
        QStyleOptionViewItem option;
        option.rect = view.visualRect(cell);
        delegate->updateEditorGeometry(editor, option, cell);
    }
    editor->setFocus(Qt::MouseFocusReason);
    editor->selectAll();
    connect(editor, &QLineEdit::textEdited, editor, [edited = std::move(edited)](const QString& typed) {
        if (edited)
            edited(typed);
    });
    return editor;
}

InPlaceNameEditor* InPlaceNameEditor::at(const QAbstractItemView& view, const QModelIndex& cell)
{
    return cell.isValid() ? qobject_cast<InPlaceNameEditor*>(view.indexWidget(cell)) : nullptr;
}

void InPlaceNameEditor::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A pop-up of the field's own (its context menu) keeps it open.
    if (event->reason() != Qt::PopupFocusReason)
        closeSoon();
}

void InPlaceNameEditor::closeSoon()
{
    const QPointer<InPlaceNameEditor> self(this);
    QTimer::singleShot(0, m_view, [self, view = m_view, cell = m_cell] {
        if (self && view && cell.isValid() && view->indexWidget(cell) == self)
            view->setIndexWidget(cell, nullptr);
    });
}

} // namespace vx
