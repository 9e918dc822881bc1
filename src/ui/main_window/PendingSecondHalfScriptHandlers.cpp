#include "ui/main_window/PendingHandlers.h"

namespace ui {

QStringList pendingSecondHalfScriptHandlers() { return {}; }

} // namespace ui
