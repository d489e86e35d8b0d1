#pragma once
// Typing a name as the user does (a key press and release for each
// character, sent to the field) and what the user then sees of the field.

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>

#include <cstdlib>

#include "support/SimEventLoop.h"

namespace vx::sim {

// Types the characters one by one into the widget that has the keyboard.
inline void typeText(QWidget& target, const QString& text)
{
    for (const QChar c : text) {
        const auto key = static_cast<int>(c.toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&target, &release);
    }
    drainEvents();
}

// A key without text (Escape, Return) pressed and released at the widget.
inline void pressKey(QWidget& target, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &release);
    drainEvents();
}

inline int lightnessGap(QColor a, QColor b)
{
    return std::abs(a.lightness() - b.lightness());
}

// True when the field's text can be read on the field as it is drawn: the
// text colour stands apart from the field's colour, and the drawn field
// holds text pixels that do (a selection is taken away first, so the text
// shows on the field itself, not on the highlight).
inline bool textReadable(QLineEdit& field)
{
    if (field.text().isEmpty())
        return false;
    field.deselect();
    const QColor back = field.palette().color(QPalette::Base);
    const QColor text = field.palette().color(QPalette::Text);
    if (lightnessGap(back, text) < 128)
        return false;
    const QImage drawn = field.grab().toImage();
    // The field's own colour, right of the text.
    const QColor shown = drawn.pixelColor(drawn.width() - 3, drawn.height() / 2);
    int inked = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            inked += lightnessGap(drawn.pixelColor(x, y), shown) >= 128 ? 1 : 0;
    return lightnessGap(shown, back) < 16 && inked >= 10;
}

} // namespace vx::sim
