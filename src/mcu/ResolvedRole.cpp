#include "mcu/ResolvedRole.h"

#include "kit/CheckBox.h"
#include "kit/Form.h"
#include "mcu/McuRoles.h"
#include "shared/ResolvedControl.h"

namespace mcu {

ResolvedRole::ResolvedRole(const kit::Form& f, const Role& role)
{
    for (const char* box : role.interruptBoxes)
        interruptBoxes.push_back(&shared::resolvedControl<kit::CheckBox>(f, box));
    for (const RoleEnable& e : role.enables)
        enables.push_back({shared::resolvedControl<kit::Control>(f, e.control), e.enabled});
}

} // namespace mcu
