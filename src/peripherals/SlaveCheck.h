#pragma once

#include <QString>

namespace shared {
struct AppContext;
}

namespace peripherals {

// A panel's write while the slave role is chosen and no slave is selected would reach nobody: the
// panel shows this message and sends nothing.
class SlaveCheck
{
public:
    static bool refuses(bool slaveRole, int selectedSlaves) { return slaveRole && selectedSlaves == 0; }
    static QString message();
    // A panel's Execute with one of its choices left empty names the control by its caption, twice.
    static QString notChosenMessage(const QString& caption);

    // Shows the message and returns false when the check refuses.
    static bool passes(shared::AppContext& context);
};

} // namespace peripherals
