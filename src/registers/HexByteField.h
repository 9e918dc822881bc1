#pragma once

#include "script/record/RecordedRow.h"

#include <QString>

#include <functional>

namespace kit {
class TextField;
}
namespace shared {
struct AppContext;
}

namespace registers {

// A field that holds one byte as two hex digits, checked when the user ends an entry with Return
// or Tab: a refusal shows the entry's message and leaves the text as padded; an accepted byte is
// recorded (its Val1 the text, Bit Width "8") while recording is on and stamps the tick.
class HexByteField
{
public:
    // `row` names the command and group; the key is never consumed, so the result is false.
    // `accepted`, when given, gets the accepted text before the row is recorded.
    static bool keyDown(shared::AppContext& context, kit::TextField& field, script::record::RecordedRow row,
                        const QString& key, const std::function<void(const QString&)>& accepted = {});
};

} // namespace registers
