#pragma once

#include <QString>

namespace script::record {

// What one panel action leaves in the script: the cells its recorder chooses. The rest of the
// row (Exe.No. "*", Break "OFF", Ticks, the empty result cells) is the same for every recorder.
struct RecordedRow
{
    QString command;
    QString val1;
    QString group;                          // ComGr. No., e.g. "MCU_panel_and_Push_1"
    QString compare = QStringLiteral("XX");
    QString bitWidth = QString();           // "8" for the two-digit hex byte fields
    bool ticks = true;                      // false: the Ticks cell stays empty (slave boxes, pin maps)
};

} // namespace script::record
