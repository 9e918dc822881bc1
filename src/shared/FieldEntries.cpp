#include "shared/FieldEntries.h"

#include "shared/AppContext.h"
#include "kit/TextField.h"

namespace shared {

namespace {

kit::TextField& field(const AppContext& c, const QString& name)
{
    return c.get<kit::TextField>(name);
}

kit::TextField& field(const AppContext& c, const char* name)
{
    return c.get<kit::TextField>(name);
}

kit::TextField& field(const AppContext&, kit::TextField* resolved)
{
    return *resolved;
}

template <class Names> bool confirmEach(AppContext& c, const Names& fields)
{
    auto& m = c.m;
    const int recording = m.RECORD_AUTO_PLAY;
    const double mark = m.Temp_TICK_Time;
    m.RECORD_AUTO_PLAY = 0;
    bool accepted = true;
    for (const auto& name : fields)
        if (!field(c, name).confirm()) {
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

bool FieldEntries::confirm(AppContext& c, const std::vector<kit::TextField*>& fields)
{
    return confirmEach(c, fields);
}

} // namespace shared
