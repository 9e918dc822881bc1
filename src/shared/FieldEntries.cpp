#include "shared/FieldEntries.h"

#include "shared/AppContext.h"
#include "kit/TextField.h"

namespace shared {

namespace {

template <class Names> bool confirmEach(AppContext& c, const Names& fields)
{
    auto& m = c.m;
    const int recording = m.RECORD_AUTO_PLAY;
    const double mark = m.Temp_TICK_Time;
    m.RECORD_AUTO_PLAY = 0;
    bool accepted = true;
    for (const auto& name : fields)
        if (!c.get<kit::TextField>(name).confirm()) {
            accepted = false;
            break;
        }
    m.RECORD_AUTO_PLAY = recording;
    m.Temp_TICK_Time = mark;
    return accepted;
}

} // namespace

bool FieldEntries::confirm(AppContext& c, const QStringList& fields)
{
    return confirmEach(c, fields);
}

bool FieldEntries::confirm(AppContext& c, const std::vector<const char*>& fields)
{
    return confirmEach(c, fields);
}

} // namespace shared
