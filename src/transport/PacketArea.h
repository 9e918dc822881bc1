#pragma once

namespace kit {
class CheckBox;
class Label;
class PopupMenu;
class PushButton;
class SerialPort;
class TextField;
class Timer;
} // namespace kit

namespace transport {

// The controls of the packet area at the foot of the window, which the transport works on: the
// window's design fills them as it makes them (PacketAreaDesign.cpp, ScriptAreaDesign.cpp), and
// the program hands them to the transport through the context.
struct PacketArea
{
    kit::TextField* tx = nullptr;           // "TX HEX data"
    kit::TextField* rxHex = nullptr;        // "RX HEX data"
    kit::TextField* rxDecimal = nullptr;    // "RX DEC data"
    kit::TextField* log = nullptr;          // "Packet log"
    kit::CheckBox* autoClearLog = nullptr;  // "Auto CLR log"
    kit::Label* status = nullptr;           // after "Transaction condition"
    kit::Label* retryCount = nullptr;       // after "Retry count  = "
    kit::Label* nextPacket = nullptr;       // the next packet number (never shown)
    kit::Label* lastPacket = nullptr;       // after "Packet No. :"
    kit::PushButton* send = nullptr;        // "Send"
    kit::PopupMenu* ports = nullptr;        // the serial ports; choosing one connects
    kit::Label* version = nullptr;          // the board's version the first Connect read
    kit::Timer* transactionTimer = nullptr; // times a transaction out
    kit::SerialPort* serial = nullptr;      // the port to the board
};

} // namespace transport
