#include "registers/RegisterRows.h"

#include "app/AppContext.h"
#include "kit/HandlerTable.h"

namespace registers {

void RegisterRows::bind(kit::HandlerTable&, app::AppContext&) {}

} // namespace registers
