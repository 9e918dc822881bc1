#pragma once

class QKeyEvent;

namespace kit {

// What a key pressed in a list asks of the list's view, as the view takes the key.
struct ListKeyRequest
{
    enum Kind
    {
        None,      // nothing of the rows: Return, Escape, the copy shortcut, a modifier alone, and Tab
                   // and Shift+Tab, which move the focus on to another control
        Move,      // the current cell moved by `move`: the arrow, Home, End and page keys
        Select,    // the current row selected, or with Ctrl deselected: Space, Select
        SelectAll, // the select-all shortcut
        Search,    // a typed character, the row whose text starts with it made current
    };
    // The view's own moves of its current cell.
    enum class Step
    {
        Up,
        Down,
        Left,
        Right,
        Home,
        End,
        PageUp,
        PageDown,
    };
    Kind kind = None;
    Step step = Step::Up;

    static ListKeyRequest of(const QKeyEvent& event);
};

} // namespace kit
