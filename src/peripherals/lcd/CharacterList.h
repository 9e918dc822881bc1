#pragma once

#include <QString>

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace peripherals::lcd {

// The character list: "Load char." fills it from "LCD_character.txt"; the row it shows chosen is
// always the entry whose character stream "Set char." writes: the first row after a load, then the
// clicked entry (or the entry a stepped character row names).
class CharacterList
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static void load(shared::AppContext& context); // PushButton41_Action

    // Listbox4_CellClick for the clicked row. True when it has set the list's selection itself
    // (a step of a character row took another row than the one clicked, or none), so the click
    // selects nothing.
    static bool choose(shared::AppContext& context, int clickedRow);
    // A key that moves the list's highlight to another row chooses that row as a click on it does,
    // recorded alike; while a single step plays a character row, the key chooses the row it names.
    // The list keeps its highlighted row whatever the user does to it.
    static void guard(shared::AppContext& context);
    // The script list's double-click on a character row: the entry of row `row` becomes the one
    // in force, recorded as a click on it when that changes the entry. False when the list has no
    // such row.
    static bool takeFromScript(shared::AppContext& context, int row);

    // The entry of row `row` becomes Module1's chosen entry: Selected_LCD_Line, Selected_LCD_char,
    // Char_Len and the stream. False (nothing changed) when the list has no such row.
    static bool takeEntry(shared::AppContext& context, int row);

    static QString missingFileMessage();
    // A replayed row that names no row of the list.
    static QString badRowMessage();
    static QString unreadableFileMessage();

private:
    static void follow(shared::AppContext& context);
    // takeEntry, recorded as a click on the row while recording; the recording's tick mark moves on.
    static bool takeRecorded(shared::AppContext& context, int row);
};

} // namespace peripherals::lcd
