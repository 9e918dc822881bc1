#pragma once

#include <QString>

namespace kit {
class HandlerTable;
}
namespace app {
struct AppContext;
}

namespace transport {

// The port popup: filled once when the window opens; choosing a port connects.
class PortConnect
{
public:
    static void bind(kit::HandlerTable& table, app::AppContext& context);

    static void fillPortList(app::AppContext& context); // PopupMenu1_Open
    static void connect(app::AppContext& context);      // PopupMenu1_Change

    // BCM pins of the slave select lines, slave 0 first.
    static const int SelectPins[8];
    // The command lines Connect runs: pins to outputs, then slave 0 selected (low), the rest high.
    static QString pinModeLine();
    static QString pinLevelLine();
    static constexpr int ProbeDelayMs = 1000;
};

} // namespace transport
