#pragma once

#include <QString>

namespace shared {
struct AppContext;
}

namespace transport {
struct ReceiveEvent;
}

namespace script::play {

// How a reply moves a playing script on: the next line of a binary script row, or the next row
// of the script list through the executor.
class PlayContinuation
{
public:
    // After a successful write or read of a request that was not a slave scan's: moves the play
    // on when one is playing with its gate closed.
    static void afterTransaction(shared::AppContext& context);
    // The last step of every data-available event while a play runs.
    static void afterEvent(shared::AppContext& context, transport::ReceiveEvent& event);

    static constexpr const char* BinaryScriptCommand = "Execute_Binary_script";

private:
    static bool applies(shared::AppContext& context);
    static QString currentCell(shared::AppContext& context, int column);
    static bool unfinishedBinaryRow(shared::AppContext& context);
    static void pushExecutor(shared::AppContext& context);
};

} // namespace script::play
