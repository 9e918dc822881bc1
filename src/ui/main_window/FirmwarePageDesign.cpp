#include "ui/main_window/DesignTables.h"

#include "kit/CheckBox.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextArea.h"
#include "kit/TextField.h"

namespace ui::design {

using kit::Kind;

Records firmwarePage(WindowPages& pages)
{
    return {
        // Output of the last shell command run from the page.
        {"TextArea2", Kind::TextArea, OnPage, PageFirmware, 26, 269, 651, 182, "",
         "Multiline=true ScrollbarHorizontal=false", "", 0, kit::into(pages.firmware.output)},
        // A shell command box: Return or Tab runs its text.
        {"TextField219", Kind::TextField, OnPage, PageFirmware, 29, 183, 647, 22, "", "", "KeyDown", 1,
         kit::into(pages.firmware.commandBox)},
        // Unlocked only by the guard box below.
        {"PushButton72", Kind::PushButton, OnPage, PageFirmware, 575, 458, 102, 22, "Update Firm.",
         "Enabled=false Bold=true", "Action", 2, kit::into(pages.firmware.update)},
        // The update's command lines; it widens the list when a line has more fields.
        {"Listbox6", Kind::Listbox, OnPage, PageFirmware, 26, 214, 650, 43, "",
         "ColumnCount=5 HasHeading=false GridLinesVertical=0 ColumnsResizable=true", "", 3,
         kit::into(pages.firmware.commandLines)},
        // Programmer and MCU: the indexes choose the command-line options.
        {"PopupMenu40", Kind::PopupMenu, OnPage, PageFirmware, 29, 151, 175, 20,
         "Select Firmware Writer\nAtmel AVR ISP mkII\nUSBasp", "", "", 4,
         kit::into(pages.firmware.programmer)},
        {"PopupMenu41", Kind::PopupMenu, OnPage, PageFirmware, 262, 151, 175, 20,
         "Select MCU\nAVR ATMega168p\nAVR ATMega328p\nAVR ATMega2560\n", "", "", 5,
         kit::into(pages.firmware.mcu)},
        {"CheckBox134", Kind::CheckBox, OnPage, PageFirmware, 337, 461, 231, 20,
         "Enable「Update Firm.」button !", "", "Action", 6, kit::into(pages.firmware.armUpdate)},
        // Built but never shown or read.
        {"PopupMenu42", Kind::PopupMenu, OnPage, PageFirmware, 500, 151, 175, 20,
         "Select Clock frequency\nAVR 08[MHz]\nAVR 16[MHz]\nAVR 20[MHz]\n",
         "Enabled=false Visible=false ListIndex=2", "", 7},
        {"PushButton79", Kind::PushButton, OnPage, PageFirmware, 29, 458, 175, 22, "Which is avrdude",
         "Visible=false", "Action", 8},
    };
}

} // namespace ui::design
