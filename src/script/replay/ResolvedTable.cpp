#include "script/replay/ResolvedTable.h"

#include "script/replay/ReplayAction.h"

namespace script::replay {

ResolvedTable::ResolvedTable(const kit::Form& form, const QList<ReplayAction>& table)
{
    actions_.reserve(std::size_t(table.size()));
    for (const ReplayAction& a : table)
        actions_.push_back({&a, ReplayControl(form, a)});
}

} // namespace script::replay
