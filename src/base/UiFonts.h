#pragma once
// The fonts the fixed-layout windows use. Point sizes of the original layouts
// are taken as pixel sizes, so the layouts fit at any screen resolution.

#include <QFont>
#include <QString>

#include <string>
#include <string_view>

namespace vx {

// The platform's default UI font at a pixel size.
inline QFont systemFont(int pixels)
{
    QFont f;
    f.setPixelSize(pixels);
    return f;
}

inline QFont systemFont(int pixels, bool bold)
{
    QFont f = systemFont(pixels);
    f.setBold(bold);
    return f;
}

// "Helvetica" and "Arial" of the layouts: Liberation Sans at a pixel size.
inline QFont helveticaFont(int pixels)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    return f;
}

// Liberation Sans Narrow at a pixel size: for texts whose box is too narrow
// for the wider fonts (package fonts-liberation).
inline QFont narrowFont(int pixels)
{
    QFont f(QStringLiteral("Liberation Sans Narrow"));
    f.setPixelSize(pixels);
    return f;
}

// A text of the program's own byte strings (names, value texts) as shown:
// each byte one Latin-1 character.
inline QString latin1Text(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A text that comes from data (a value text, a program or file name) as the
// caption of a menu item or a push button, where Qt takes a single "&" as
// the mark of an access key: each "&" is doubled, so it shows as written.
inline QString literalCaption(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace vx
