#include "support/FakeServices.h"

namespace testsupport {

FakeServices::FakeServices()
{
    serial.setPortNames({QStringLiteral("ttyUSB0")});
    serial.attach(&board);
    // A program folder holds the character list, which the window loads as it opens.
    folder.writeFile(QStringLiteral("LCD_character.txt"), characterList());
}

QByteArray FakeServices::characterList()
{
    return QByteArrayLiteral("Hello\nTindral\n0123456789\nABCDEFGHIJKLMNOPQRST\n");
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
