#pragma once

#include <QString>

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace peripherals::lcd {

// The character list: "Load char." fills it from "LCD_character.txt"; a click on an entry (or the
// entry a stepped script row names) becomes the character stream that "Set char." writes.
class CharacterList
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static void load(shared::AppContext& context); // PushButton41_Action

    // Listbox4_CellClick for the clicked row.
    static void choose(shared::AppContext& context, int clickedRow);

    // The entry of row `row` becomes Module1's chosen entry: Selected_LCD_Line, Selected_LCD_char,
    // Char_Len and the stream. False (nothing changed) when the list has no such row.
    static bool takeEntry(shared::AppContext& context, int row);

    static QString missingFileMessage();
    // A replayed row that names no row of the list.
    static QString badRowMessage();
    static QString unreadableFileMessage();
};

} // namespace peripherals::lcd
