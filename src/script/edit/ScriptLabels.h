#pragma once

#include "script/record/ScriptFrame.h"

#include <QStringList>

namespace shared {
struct AppContext;
}

namespace script::edit {

// The framing pair "Start_of_script" / "End_of_script" around the script, as the play control
// and saving add it, with its labels in the label table (ScriptArea::labelTable, one row per label number).
class ScriptLabels
{
public:
    static constexpr const char* StartCommand = record::ScriptFrame::StartCommand;
    static constexpr const char* EndCommand = record::ScriptFrame::EndCommand;

    // The script list is framed (ScriptFrame::framed), as the recorder finds it too.
    static bool isFramed(const shared::AppContext& context);
    // Inserts the Start_of_script row at the top and appends the End_of_script row, with the
    // next free label pair; the selected line stays on its row.
    static void addFraming(shared::AppContext& context);
    // The twelve cells of a framing row for label number `label`.
    static QStringList startRow(int label);
    static QStringList endRow(int label);
};

} // namespace script::edit
