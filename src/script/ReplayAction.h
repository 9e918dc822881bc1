#pragma once

#include <QString>

namespace script {

// What a Push replayer does for one command name: operate one control, as the user would.
struct ReplayAction
{
    enum Kind {
        Press,          // push the button
        Choose,         // set the popup to `index`; its Change runs even when it already shows it
        Tick,           // check the box (its Action runs on a real change only)
        Untick,         // clear the box
        ChooseFromVal1, // set the popup to the row's Val1 read as a number
    };

    QString command;
    Kind kind;
    const char* control;
    int index = 0;
};

} // namespace script
