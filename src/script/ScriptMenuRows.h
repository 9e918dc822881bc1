#pragma once

namespace script {

// Rows of the script menu below the script list (ScriptArea::scriptMenu) that handlers outside the menu set.
struct ScriptMenuRows
{
    // Brings the menu back to rest without doing anything.
    static constexpr int Separator = 1;
};

} // namespace script
