#pragma once

#include <QString>

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace script::play {

// The play settings beside the play control: the start-row field ("Start Exe.No."), the
// loop-count field ("Times") and "CLR Fail".
class PlaySettings
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    // What Return or Tab does to a start-row entry in a list of `rowCount` rows: the text the field
    // is left with, and whether the entry is applied as the start row `row`.
    struct StartRowEntry
    {
        QString text;
        bool apply = false;
        int row = 0;
    };
    static StartRowEntry checkStartRow(const QString& text, int rowCount);
    // The loop-count correction: too large, "0" and negative texts become a usable count; other
    // texts stay as they are.
    static QString correctedLoopCount(const QString& text);

    // The start-row field's checks and application, as on Return or Tab outside a play, without
    // recording. The MCU No Push replayer runs this for a replayed "Set_Start_Exe_No" row, which
    // moves the play on from the row it names.
    static void applyStartRow(shared::AppContext& context);
    static bool startRowKey(shared::AppContext& context, const QString& key);  // TextField197_KeyDown
    static bool loopCountKey(shared::AppContext& context, const QString& key); // TextField76_KeyDown
    static void clearFailCount(shared::AppContext& context);                   // PushButton49_Action

    static bool endsEntry(const QString& key);

    // The start-row row, recorded on Return and replayed by the MCU No Push replayer.
    static constexpr const char* StartRowCommand = "Set_Start_Exe_No";

private:
    // The field's text corrected as Return corrects it; what the entry applies.
    static StartRowEntry correctStartRow(shared::AppContext& context);
    // An applied entry's row becomes the selected row and the play's current row.
    static void makeCurrentRow(shared::AppContext& context, const StartRowEntry& entry);
};

} // namespace script::play
