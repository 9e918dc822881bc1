#pragma once

#include <QList>
#include <QStringList>

namespace testsupport {

// The slaves whose select line is low once these command lines have run, in order, as the shell
// runs them: each ";"-separated call alone, and a call that does not begin with "gpio" (the
// invisible character of the scan's strings ahead of it) is not found and sets nothing. A line no
// call wrote counts as high.
QList<int> selectedSlaves(const QStringList& commandLines);

} // namespace testsupport
