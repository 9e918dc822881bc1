#include "shared/FieldEntries.h"

#include "shared/AppContext.h"
#include "kit/TextField.h"

namespace shared {

bool FieldEntries::confirm(AppContext&, const std::vector<kit::TextField*>& fields)
{
    for (kit::TextField* field : fields)
        if (!field->confirm())
            return false;
    return true;
}

bool FieldEntries::confirmUnrecorded(AppContext& c, const std::vector<kit::TextField*>& fields)
{
    auto& m = c.m;
    const int recording = m.RECORD_AUTO_PLAY;
    const double mark = m.Temp_TICK_Time;
    m.RECORD_AUTO_PLAY = 0;
    const bool accepted = confirm(c, fields);
    m.RECORD_AUTO_PLAY = recording;
    m.Temp_TICK_Time = mark;
    return accepted;
}

} // namespace shared
