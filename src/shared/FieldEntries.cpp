#include "shared/FieldEntries.h"

#include "shared/AppContext.h"
#include "kit/TextField.h"

namespace shared {

bool FieldEntries::confirm(AppContext& c, const std::vector<kit::TextField*>& fields)
{
    auto& m = c.m;
    const int recording = m.RECORD_AUTO_PLAY;
    const double mark = m.Temp_TICK_Time;
    m.RECORD_AUTO_PLAY = 0;
    bool accepted = true;
    for (kit::TextField* field : fields)
        if (!field->confirm()) {
            accepted = false;
            break;
        }
    m.RECORD_AUTO_PLAY = recording;
    m.Temp_TICK_Time = mark;
    return accepted;
}

} // namespace shared
