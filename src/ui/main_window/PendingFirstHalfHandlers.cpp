#include "ui/main_window/PendingHandlers.h"

namespace ui {

QStringList pendingFirstHalfHandlers() { return {}; }

} // namespace ui
