#include "ui/main_window/PendingHandlers.h"

namespace ui {

QStringList pendingSecondHalfPanelsHandlers() { return {}; }

} // namespace ui
