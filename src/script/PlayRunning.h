#pragma once

#include <QString>

namespace shared {
struct AppContext;
}

namespace script {

// What a running play holds still: itself, the rows of the script list, which it walks by row
// number and whose block partners it finds through the label table, and the binary script viewer,
// from which a binary row takes its lines. Starting another play, removing, inserting or moving
// rows, showing another binary script or moving the binary list's highlight by a key, is refused
// while it runs, with one message.
class PlayRunning
{
public:
    // True, once the message has been shown, while a play runs; false, and nothing shown, when none
    // does.
    static bool refused(shared::AppContext& context);
    static QString message();
};

} // namespace script
