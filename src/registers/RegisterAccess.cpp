#include "registers/RegisterAccess.h"

#include "app/AppContext.h"
#include "kit/HandlerTable.h"

namespace registers {

void RegisterAccess::bind(kit::HandlerTable&, app::AppContext&) {}

} // namespace registers
