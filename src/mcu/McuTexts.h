#pragma once

#include <QString>

namespace mcu {

// The MCU tab's own messages, exactly as the boards' users know them.
class McuTexts
{
public:
    // The end of a slave scan, with the number of slaves that answered.
    static QString scanDoneMessage(int slaveCount);
    // A change of the slave selection refused while a request awaits its reply, worded as Send's
    // refusal then is.
    static QString selectionRefusedMessage();
    // The same change refused while a slave scan runs: the scan selects each slave in turn, and
    // ends by itself.
    static QString selectionRefusedDuringScanMessage();
    // The same change refused while no port is open, with the slaves behind the mbed master: its
    // mask could not be written.
    static QString selectionRefusedNotConnectedMessage();
    static QString done();
    static QString unknownVersion();
};

} // namespace mcu
