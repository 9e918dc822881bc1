#pragma once

namespace kit {
class Listbox;
}

namespace script::record {

// The "Start_of_script" / "End_of_script" pair around a whole script.
class ScriptFrame
{
public:
    static constexpr const char* StartCommand = "Start_of_script";
    static constexpr const char* EndCommand = "End_of_script";

    // Row 0 is a Start_of_script row and the last row the End_of_script row that closes its label
    // pair (its label number is row 0's plus one), in any letter case. Read off the rows alone: it
    // holds too while the label table lags behind rows recorded inside the pair.
    static bool framed(const kit::Listbox& scriptList);
};

} // namespace script::record
