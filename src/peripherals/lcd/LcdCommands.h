#pragma once

#include "script/replay/ReplayAction.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kit {
class PushButton;
}
namespace ui {
struct LcdPage;
}

namespace peripherals::lcd {

// The LCD tab's one table of commands: what each control records and how its row is played back.
// The recorders and the replayers both read it.
class LcdCommands
{
public:
    static QString pushGroup();   // "LCD_panel_and_Push_1": replayed by pressing the control
    static QString noPushGroup(); // "LCD_panel_and_Push_0": replayed by restoring the panel

    enum class Move
    {
        None,
        Home,
        Up,
        Down,
        Left,
        Right,
        Advance
    };
    enum class Group
    {
        ByEditMode,
        AlwaysPush
    }; // "Set immediately" records the push group
    enum class SendsIn
    {
        SetImmediately,
        MoveThenSet,
        AnyMode
    };
    enum class Request
    {
        CursorAddress,
        Characters
    };

    // The seven buttons that move the cursor and/or write it (or the characters) to the board.
    struct Sender
    {
        const char* handler; // the button's Action
        kit::PushButton* ui::LcdPage::*control;
        Move move;
        const char* command;
        Group group;
        SendsIn sends;
        bool redraw; // the grid and read-outs follow the move
        Request request;
        bool keepsAddress; // the address text goes through Module1.Temp_xy_location_str
    };
    static const QList<Sender>& senders();
    static const Sender* sender(const QString& command);

    // A popup item: the command it records and the (register, value) pair it writes, if any.
    struct Choice
    {
        const char* command;
        const char* pair; // empty: nothing is sent
    };
    static const QList<Choice>& typeChoices();   // "LCD type", by index
    static const QList<Choice>& cursorChoices(); // "Cursor setting", by index
    static QStringList editModeCommands();       // "Edit mode", by index; Val1 is the index

    static QString loadCommand();   // "Load char."
    static QString selectCommand(); // a character-list entry chosen

    // The "LCD Push" replayer's table, in test order: the type and cursor-setting
    // choices set their popup (their Change always runs), the buttons are pressed.
    static QList<script::replay::ReplayAction> pushReplays();
};

} // namespace peripherals::lcd
