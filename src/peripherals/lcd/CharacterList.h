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
// clicked entry (or the entry a stepped script row names).
class CharacterList
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static void load(shared::AppContext& context); // PushButton41_Action

    // Listbox4_CellClick for the clicked row. True when it has set the list's selection itself
    // (a step took another row than the one clicked, or none), so the click selects nothing.
    static bool choose(shared::AppContext& context, int clickedRow);
    // A key that moves the list's highlight to another row chooses that row as a click on it does,
    // recorded alike; while a single step plays, the key chooses the row the script row names.
    static void guard(shared::AppContext& context);

    // The entry of row `row` becomes Module1's chosen entry: Selected_LCD_Line, Selected_LCD_char,
    // Char_Len and the stream. False (nothing changed) when the list has no such row.
    static bool takeEntry(shared::AppContext& context, int row);

    static QString missingFileMessage();
    // A replayed row that names no row of the list.
    static QString badRowMessage();
    static QString unreadableFileMessage();

private:
    static void follow(shared::AppContext& context);
};

} // namespace peripherals::lcd
