#pragma once

#include "script/record/RecordedRow.h"

namespace shared {
struct AppContext;
}
namespace kit {
class Listbox;
}

namespace script::record {

// Script list columns, as every reader and writer of a script row knows them.
enum Column
{
    ExeNo = 0,
    Break = 1,
    Command = 2,
    Compare = 3,
    Val1 = 4,
    Ticks = 5,
    Rdat = 6,
    Result = 7,
    LabelName = 8,
    LabelNo = 9,
    ComGrNo = 10,
    BitWidth = 11,
};

// The one rule by which every recorder puts its row into the script list.
class Recorder
{
public:
    // Inserts the row after the selected script row (insertionRow), selects it and writes its
    // cells. Ticks count
    // from Module1.Temp_TICK_Time; moving that mark on is the caller's step (tickMark), since
    // handlers differ in whether and when they take it. Returns the new row's index.
    static int record(shared::AppContext& context, const RecordedRow& row);

    // The mechanical settings window's rows: appended at the end whatever is selected (in a framed
    // script just before its End_of_script), numbered by their place (Exe.No. = index + 1), with
    // the compare mode in force and the label name "7100", and without a command group, so that a
    // play stops there. The selected row, Module1.Selected_Line with it, and the tick mark stay
    // where they were. Returns the new row's index.
    static int append(shared::AppContext& context, const QString& command, const QString& val1);

    // Where a row would go: the index of the new row for a list of `count` rows whose selected
    // row is `selected`. Never outside 0..count.
    static int insertionPoint(int count, int selected);
    // Where whatever the user adds to the script goes (a recorded row, a loaded script, an inserted
    // command): at insertionPoint, except that in a framed script (ScriptFrame) nothing goes after
    // the closing End_of_script; with that row selected, or a row past it, it goes just before it.
    static int insertionRow(const kit::Listbox& scriptList, int selected);

    static bool isOn(const shared::AppContext& context);
    // The tick count now (1/60 s since start).
    static qint64 now(const shared::AppContext& context);
    // Module1.Temp_TICK_Time := now: the next row's Ticks count from here.
    static void tickMark(shared::AppContext& context);
};

} // namespace script::record
