#include "mcu/ResolvedMcuTables.h"

#include "kit/Form.h"
#include "mcu/PinMapPlan.h"
#include "shared/AppContext.h"
#include "shared/ResolvedControl.h"

namespace mcu {

namespace {

std::vector<kit::Control*> pinMapControls(const kit::Form& f)
{
    std::vector<kit::Control*> out;
    for (const char* name : PinMapPlan::controls())
        out.push_back(name ? &shared::resolvedControl<kit::Control>(f, name) : nullptr);
    return out;
}

} // namespace

ResolvedMcuTables::ResolvedMcuTables(const kit::Form& f) : pinMap(pinMapControls(f)) {}

kit::Control& ResolvedMcuTables::control(const PinMapSet& set) const
{
    return *pinMap.at(std::size_t(set.slot));
}

const ResolvedMcuTables& ResolvedMcuTables::of(const shared::AppContext& c)
{
    return *c.mcuTables;
}

} // namespace mcu
