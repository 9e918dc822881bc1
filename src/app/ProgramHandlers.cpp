#include "app/ProgramHandlers.h"

#include "app/AppContext.h"
#include "kit/HandlerTable.h"

namespace app {

void addProgramHandlers(kit::HandlerTable&, AppContext&) {}

} // namespace app
