#pragma once

#include <QString>

#include <functional>

namespace kit {

class Control;

// What an event hands its handler besides the control that raised it.
struct EventArgs
{
    QString key;    // KeyDown: the key as one character (Return 13, Tab 9)
    int row = -1;   // CellClick: clicked row; DragReorderRows: target position
    int from = -1;  // DragReorderRows: the dragged row
    int column = -1;
    int x = 0;
    int y = 0;
    int index = -1; // SegmentedControl Action: the clicked segment
    int low = 0;    // Slider MoveEnded: the lowest and highest value the move passed through
    int high = 0;

    static EventArgs ofKey(const QString& key)
    {
        EventArgs a;
        a.key = key;
        return a;
    }
    static EventArgs ofCell(int row, int column, int x = 0, int y = 0)
    {
        EventArgs a;
        a.row = row;
        a.column = column;
        a.x = x;
        a.y = y;
        return a;
    }
    static EventArgs ofIndex(int index)
    {
        EventArgs a;
        a.index = index;
        return a;
    }
};

// A handler returns true only where its event asks for a Boolean and it wants the platform's own
// handling suppressed (a swallowed key, an ignored click).
using Handler = std::function<bool(Control&, const EventArgs&)>;

// How a change made by program reports itself.
enum class Fire {
    IfChanged, // the handler runs when the value really changes (the framework's own rule)
    Always,    // the handler runs even when the value stays
    Never,     // design values and silent restores
};

} // namespace kit
