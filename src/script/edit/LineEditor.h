#pragma once

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace script::edit {

// The script line editor below the script list: which row it shows (row click, row arrows, label
// and double-click jumps, drag reordering), the Val1 editor, the Break mark and the label name.
class LineEditor
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);
};

} // namespace script::edit
