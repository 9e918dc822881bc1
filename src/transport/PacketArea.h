#pragma once

#include <memory>

namespace kit {
class CheckBox;
class Form;
class Label;
class PopupMenu;
class PushButton;
class SerialPort;
class TextField;
class Timer;
} // namespace kit
namespace shared {
struct AppContext;
}

namespace transport {

// The controls of the packet area at the foot of the window, which the transport owns: what is
// sent and received, the transaction's status and packet numbers, Send and its timer, the port and
// its chooser. Resolved once when the window has been built; the transport's handlers and whoever
// asks the transport use these.
struct PacketArea
{
    kit::TextField& tx;           // TextField1 "TX HEX data"
    kit::TextField& rxHex;        // TextField2 "RX HEX data"
    kit::TextField& rxDecimal;    // TextField3 "RX DEC data"
    kit::TextField& log;          // TextField41 "Packet log"
    kit::CheckBox& autoClearLog;  // CheckBox105 "Auto CLR log"
    kit::Label& status;           // Label6, after "Transaction condition"
    kit::Label& retryCount;       // Label31, after "Retry count  = "
    kit::Label& nextPacket;       // Label44, the next packet number (never shown)
    kit::Label& lastPacket;       // Label45, after "Packet No. :"
    kit::PushButton& send;        // PushButton1 "Send"
    kit::PopupMenu& ports;        // PopupMenu1, the serial ports; choosing one connects
    kit::Label& version;          // Label10, the board's version the first Connect read
    kit::Timer& transactionTimer; // Timer1
    kit::SerialPort& serial;      // Serial1

    // A design name missing from the form fails here, with its name.
    explicit PacketArea(const kit::Form& form);

    // Resolved right after the window is built (app::resolveControls), kept with the context.
    static const PacketArea& of(const shared::AppContext& context);
};

} // namespace transport
