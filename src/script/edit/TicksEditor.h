#pragma once

#include <QString>

namespace shared {
struct AppContext;
}

namespace script::edit {

// The hidden Ticks field (ScriptArea::ticks): Return or Tab writes its text into the Ticks cell of the
// selected script row.
class TicksEditor
{
public:
    // TextField43_KeyDown; never consumes the key.
    static void keyDown(shared::AppContext& c, const QString& key);
};

} // namespace script::edit
