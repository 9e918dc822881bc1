#pragma once

#include <QString>

namespace mcu {

// The MCU tab's own messages, exactly as the boards' users know them.
class McuTexts
{
public:
    // The end of a slave scan, with the number of slaves that answered.
    static QString scanDoneMessage(int slaveCount);
    static QString done();
    static QString unknownVersion();
};

} // namespace mcu
