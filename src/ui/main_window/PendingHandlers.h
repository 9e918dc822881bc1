#pragma once

#include <QStringList>

namespace ui {

// Handlers the design binds that are not written yet. The list only shrinks; a test keeps it honest
// in both directions.
QStringList pendingHandlers();

// Every handler name the window's design binds, in design order.
QStringList designBoundHandlers();

QStringList pendingFirstHalfHandlers();
QStringList pendingSecondHalfPanelsHandlers();
QStringList pendingSecondHalfScriptHandlers();

} // namespace ui
