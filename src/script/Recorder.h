#pragma once

#include "script/RecordedRow.h"

namespace app {
struct AppContext;
}

namespace script {

// Script list columns, as every reader and writer of a script row knows them.
enum Column {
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

class Recorder
{
public:
    // Inserts the row after the selected script row (or at the end), selects it and writes its
    // cells. Ticks count from Module1.Temp_TICK_Time; moving that mark on is the caller's choice.
    // Returns the new row's index.
    static int record(app::AppContext& context, const RecordedRow& row);
};

} // namespace script
