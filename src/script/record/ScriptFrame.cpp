#include "script/record/ScriptFrame.h"

#include "kit/Listbox.h"
#include "script/TextNumber.h"
#include "script/record/Recorder.h"

namespace script::record {

namespace {

bool commandIs(const kit::Listbox& list, int row, const char* command)
{
    return list.cell(row, Command).compare(QLatin1String(command), Qt::CaseInsensitive) == 0;
}

} // namespace

bool ScriptFrame::framed(const kit::Listbox& list)
{
    const int last = list.listCount() - 1;
    if (last < 1 || !commandIs(list, 0, StartCommand) || !commandIs(list, last, EndCommand))
        return false;
    const QString closing = list.cell(last, LabelNo);
    return !closing.isEmpty() &&
           TextNumber::truncated(closing) == TextNumber::truncated(list.cell(0, LabelNo)) + 1;
}

} // namespace script::record
