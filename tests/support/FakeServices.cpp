#include "support/FakeServices.h"

namespace testsupport {

FakeServices::FakeServices()
{
    serial.setPortNames({QStringLiteral("ttyUSB0")});
    serial.attach(&board);
}

platform::Services FakeServices::services()
{
    platform::Services s;
    s.serial = &serial;
    s.shell = &shell;
    s.dialogs = &dialogs;
    s.clock = &clock;
    s.folder = &folder;
    return s;
}

} // namespace testsupport
