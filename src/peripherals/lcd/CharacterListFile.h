#pragma once

#include <QList>
#include <QStringList>

class QIODevice;

namespace peripherals::lcd {

// "LCD_character.txt": one character-list entry a line, UTF-8 (a byte-order mark is skipped), LF
// or CR LF line ends; a line's comma-separated fields go into the list's columns after its number.
class CharacterListFile
{
public:
    static QString fileName() { return QStringLiteral("LCD_character.txt"); }

    // The rows of the list: the line number, then the line's fields. The first line is read before
    // any end test, so an empty file gives one row with an empty entry, while a line end after the
    // last line adds none.
    static QList<QStringList> read(QIODevice& device);
};

} // namespace peripherals::lcd
