/*
 * Describes the window's shared controls as a table of rows: each gives a name, kind, parent,
 * page, rectangle, text, properties, events, tab index and, where code needs the control later, a
 * slot. The slots lie in the caller's WindowPages, mostly in pages.packet, so that object has to
 * outlive whatever fills them. These rows carry page 0, and apart from the manual control buttons
 * and boxes they have an empty parent. Row order is part of the design, since a group box has to
 * come ahead of the rows placed in it.
 */
#include "ui/main_window/DesignTables.h"

#include "kit/CheckBox.h"
#include "kit/GroupBox.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/SerialPort.h"
#include "kit/TabPanel.h"
#include "kit/TextField.h"
#include "kit/Timer.h"

namespace ui::design {

// The controls that stay in view whatever page is shown, with the serial port and the transaction
// timer between them, and the tab panel last.
std::vector<kit::DesignRecord> packetAreaDesign(WindowPages& pages)
{
    using kit::Kind;
    // Page captions; the tenth is six blanks, an empty page.
    static const char* const captions =
        "MCU\nBinary\nREGs\nREGs adr.\nPIO\nSPI / I2C\nAnalog\nPWM / Motor\nLCD\n"
        "      \nFirm.";
    // GroupBox12 hands over pages.manualControl through kit::into, and its four children name the
    // same slot through kit::in, so their rows stay below it. Child positions are in window
    // coordinates, not relative to the frame: "CLR log" at left 576 is 14 pixels inside the
    // frame's 562. The tab panel covers tops 115 to 491 (115 + 376), which leaves the packet
    // fields from 508 down clear of the pages. "Retry count" and its number are separate labels,
    // and just the number has a slot, so it can be rewritten without rebuilding the caption.
    return {
        {"PopupMenu1", Kind::PopupMenu, "", 0, 73, 17, 157, 22, "", "LockLeft=false LockTop=false",
         "Change Open DropDown", -1, kit::into(pages.packet.ports)},
        {"TextField1", Kind::TextField, "", 0, 118, 508, 432, 23, "", "Enabled=true Alignment=1", "", -1,
         kit::into(pages.packet.tx)},
        // XON stays off: the replies are binary, and software flow control would swallow their
        // 0x11 and 0x13 bytes.
        {"Serial1", Kind::SerialPort, "", 0, 0, 0, 0, 0, "",
         "Baud=57600 Bits=8 Parity=0 Stop=1 XON=false CTS=true DTR=true", "DataAvailable PortLost", -1,
         kit::into(pages.packet.serial)},
        {"TextField2", Kind::TextField, "", 0, 118, 537, 432, 23, "", "Enabled=true Alignment=1", "", -1,
         kit::into(pages.packet.rxHex)},
        {"Label3", Kind::Label, "", 0, 26, 508, 80, 20, "TX HEX data",
         "TextAlign=0 LockLeft=false LockTop=false", ""},
        {"Label4", Kind::Label, "", 0, 26, 538, 80, 20, "RX HEX data",
         "TextAlign=0 LockLeft=false LockTop=false", ""},
        {"Label5", Kind::Label, "", 0, 26, 627, 157, 20, "Transaction condition          :", "TextAlign=0",
         ""},
        {"TextField3", Kind::TextField, "", 0, 118, 566, 432, 23, "", "Enabled=true Alignment=1", "", -1,
         kit::into(pages.packet.rxDecimal)},
        {"Label7", Kind::Label, "", 0, 26, 567, 80, 20, "RX DEC data",
         "TextAlign=0 LockLeft=false LockTop=false", ""},
        {"Label6", Kind::Label, "", 0, 188, 627, 206, 20, "Wait for transaction", "TextAlign=0", "", -1,
         kit::into(pages.packet.status)},
        {"Timer1", Kind::Timer, "", 0, 0, 0, 0, 0, "", "Mode=0 Period=4000", "Action", -1,
         kit::into(pages.packet.transactionTimer)},
        {"Label9", Kind::Label, "", 0, 628, 18, 34, 20, "Ver. :", "TextAlign=2", ""},
        {"Label10", Kind::Label, "", 0, 665, 18, 33, 20, "X.X", "TextAlign=0", "", -1,
         kit::into(pages.packet.version)},
        {"Label30", Kind::Label, "", 0, 570, 627, 90, 20, "Retry count  = ", "TextAlign=2", ""},
        {"Label31", Kind::Label, "", 0, 661, 627, 25, 20, "0", "TextAlign=2", "", -1,
         kit::into(pages.packet.retryCount)},
        {"TextField41", Kind::TextField, "", 0, 118, 595, 432, 23, "", "Enabled=true Alignment=1", "", -1,
         kit::into(pages.packet.log)},
        {"Label59", Kind::Label, "", 0, 26, 596, 80, 20, "Packet log",
         "TextAlign=0 LockLeft=false LockTop=false", ""},
        {"GroupBox12", Kind::GroupBox, "", 0, 562, 492, 129, 126, "  Manual control", "", "", -1,
         kit::into(pages.manualControl)},
        {"PushButton2", Kind::PushButton, kit::in(pages.manualControl), 0, 576, 544, 102, 21, "CLR log", "",
         "Action"},
        {"PushButton1", Kind::PushButton, kit::in(pages.manualControl), 0, 575, 515, 102, 21, "Send",
         "Enabled=false", "Action", -1, kit::into(pages.packet.send)},
        {"CheckBox105", Kind::CheckBox, kit::in(pages.manualControl), 0, 575, 570, 110, 20, "Auto CLR log",
         "Value=true", "", -1, kit::into(pages.packet.autoClearLog)},
        {"CheckBox132", Kind::CheckBox, kit::in(pages.manualControl), 0, 574, 592, 112, 20, "Use MCU",
         "Value=true Enabled=false", ""},
        {"TabPanel1", Kind::TabPanel, "", 0, 9, 115, 684, 376, captions, "SmallTabs=true Value=0", "Change",
         75, kit::into(pages.tabs)},
    };
}

} // namespace ui::design
