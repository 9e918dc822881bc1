#pragma once

#include <QStringList>

namespace ui {

// Every handler name the window's design binds, in design order.
QStringList designBoundHandlers();

} // namespace ui
