#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace testsupport {

// Draws on the display when there is one, as a user sees the window, and offscreen otherwise;
// a platform the caller chose stands. Call before the QApplication is made.
inline void chooseDisplayPlatform()
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", qgetenv("DISPLAY").isEmpty() ? "offscreen" : "xcb");
}

} // namespace testsupport
