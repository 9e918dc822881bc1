#include "panel_replay/ResolvedReplayTables.h"

#include "panel_replay/NoPushReplayers.h"
#include "panel_replay/PushReplayers.h"
#include "shared/AppContext.h"

namespace script::replay {

namespace {

std::vector<ResolvedTable> resolved(const kit::Form& form,
                                    const std::vector<const QList<ReplayAction>*>& tables)
{
    std::vector<ResolvedTable> out;
    out.reserve(tables.size());
    for (const QList<ReplayAction>* table : tables)
        out.emplace_back(form, *table);
    return out;
}

} // namespace

ResolvedReplayTables::ResolvedReplayTables(const kit::Form& form)
    : push(resolved(form, PushReplayers::tables())), noPush(resolved(form, NoPushReplayers::tables()))
{
}

const ResolvedReplayTables& ResolvedReplayTables::of(const shared::AppContext& c)
{
    return *c.replayTables;
}

} // namespace script::replay
