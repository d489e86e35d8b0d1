#include "controls/NameFields.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QFocusEvent>
#include <QValidator>
#include <QStyleOptionViewItem>
#include <QTimer>

#include <algorithm>

namespace vx {

namespace {

bool nameHolds(QChar c, NameKind kind)
{
    const char16_t u = c.unicode();
    if (u >= 0x20 && u <= 0x7E)
        return true;
    return kind == NameKind::PhantomBank && u >= 0xA0 && u <= 0xFF;
}

// Refuses a change that brings in a character the name cannot hold: the
// field then keeps the text and selection it had, as for a key past the
// length bound.
class NameValidator final : public QValidator {
public:
    NameValidator(NameKind kind, QObject* parent) : QValidator(parent), m_kind(kind) {}

    State validate(QString& input, int&) const override
    {
        return std::all_of(input.cbegin(), input.cend(), [this](QChar c) { return nameHolds(c, m_kind); })
                   ? Acceptable
                   : Invalid;
    }

private:
    NameKind m_kind;
};

// The text with every character the name cannot hold left out.
QString heldNameText(const QString& text, NameKind kind)
{
    QString held = text;
    held.removeIf([kind](QChar c) { return !nameHolds(c, kind); });
    return held;
}

} // namespace

void keepNameField(QLineEdit& field, NameKind kind)
{
    field.setValidator(new NameValidator(kind, &field));
    // 32767 is QLineEdit's own bound.
    field.setMaxLength(kind == NameKind::Program ? static_cast<int>(kProgramNameLength) : 32767);
    // The line edit refuses a key only while the text already in the field
    // is valid, and never checks a text the program sets. So what the program
    // sets (a name read from a file) keeps only what the name holds: the
    // field shows what will be written, and every later key is checked.
    // (Listeners connected after this one hear the kept text, then the text
    // set: they read the field, not the signal.)
    QObject::connect(&field, &QLineEdit::textChanged, &field, [&field, kind](const QString& text) {
        const QString held = heldNameText(text, kind);
        if (held != text)
            field.setText(held);
    });
}

InPlaceNameEditor::InPlaceNameEditor(QAbstractItemView& view, const QModelIndex& cell, NameKind kind)
    : m_view(&view), m_cell(cell)
{
    setFont(view.font());
    setFrame(false);
    setTextMargins(2, 0, 2, 0);
    keepNameField(*this, kind);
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
                                           NameKind kind, std::function<void(const QString&)> edited)
{
    if (!cell.isValid() || cell.model() != view.model())
        return nullptr;
    auto* editor = new InPlaceNameEditor(view, cell, kind);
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
