/*
 * Returns fixed control records for the analog page and the PWM / Motor page, one slice per
 * function. The functions share no state and don't call each other; secondHalfPanelsDesign()
 * reaches them through its buildOrder table, between slices of other pages. Their order in the
 * finished list therefore comes from that table, not from their order here.
 */
#include "ui/main_window/SecondHalfPanelsTables.h"

namespace ui::panels {

using kit::Kind;

// A member's position is given in page coordinates, not relative to its box: Label21 at 40,175
// lies 11 right of and 25 below the box corner at 29,150.
Records pwmFunctionGroup()
{
    return {
        {"GroupBox23", Kind::GroupBox, "TabPanel1", PwmMotorPage, 29, 150, 162, 59, "Selected function", "",
         "", 19},
        {"Label21", Kind::Label, "GroupBox23", PwmMotorPage, 40, 175, 139, 20, "Not selected", "", "", 0},
    };
}

// Sits right of TextField182, which ends at 511 + 52 = 563, though it belongs to the slice built
// before that field's.
Records pwmDutyUnit()
{
    return {
        {"Label80", Kind::Label, "TabPanel1", PwmMotorPage, 570, 228, 36, 18, "[%] ",
         "Enabled=false LockLeft=false LockTop=false", "", 21},
    };
}

Records pwmDutyAndDistance()
{
    return {
        {"Label100", Kind::Label, "TabPanel1", PwmMotorPage, 420, 228, 76, 18, "Pulse duty",
         "Enabled=false TextAlign=2", "", 22},
        // A read-out written by the period and pulse-width handlers; the pin map enables it for PWM.
        {"TextField182", Kind::TextField, "TabPanel1", PwmMotorPage, 511, 228, 52, 20, "100",
         "Enabled=false ReadOnly=true Alignment=3", "KeyDown", 23},
        {"PushButton46", Kind::PushButton, "TabPanel1", PwmMotorPage, 29, 228, 162, 22,
         "Open mecanical Setting", "Enabled=false", "Action", 26},
        // Inside the "Distance from origin" frame on screen, but laid on the page itself.
        {"TextField188", Kind::TextField, "TabPanel1", PwmMotorPage, 41, 287, 100, 22, "", "Enabled=false",
         "", 29},
        {"Label101", Kind::Label, "TabPanel1", PwmMotorPage, 146, 287, 37, 18, "[mm] ",
         "Enabled=false LockLeft=false LockTop=false", "", 31},
        {"GroupBox25", Kind::GroupBox, "TabPanel1", PwmMotorPage, 29, 265, 162, 82, "Distance from origin",
         "", "", 32},
        {"PushButton47", Kind::PushButton, "GroupBox25", PwmMotorPage, 41, 315, 100, 22, "Set origin",
         "Enabled=false", "", 0},
    };
}

// Line breaks separate the items, so "1/64" is index 3; inserting or reordering lines would change
// the code sent.
Records analogDivider()
{
    // Item index selects the divider and the clock-select code sent; item 0 is the heading.
    return {
        {"PopupMenu5", Kind::PopupMenu, "TabPanel1", AnalogPage, 575, 393, 101, 22,
         "DIV_NUM\n1/1\n1/8\n1/64\n1/256\n1/1024", "", "Change", 19},
        {"Label33", Kind::Label, "TabPanel1", AnalogPage, 520, 322, 161, 18, "ADC fs = xxxx[KHz]", "", "",
         20},
    };
}

// Item 0 is the heading and item 1 ignores interrupts; then each pin takes a start and stop pair,
// so PC1 has 6 and 7.
Records pwmStartStopMode()
{
    return {
        {"PopupMenu63", Kind::PopupMenu, "TabPanel1", PwmMotorPage, 287, 395, 159, 20,
         "Start/Stop mode\nIgnore Interrupt\n"
         "Int. PC3=“L” -> Start\nInt. PC3=“L” -> Stop\n"
         "Int. PC2=“L” -> Start\nInt. PC2=“L” -> Stop\n"
         "Int. PC1=“L” -> Start\nInt. PC1=“L” -> Stop\n"
         "Int. PC0=“L” -> Start\nInt. PC0=“L” -> Stop\n",
         "Enabled=false", "Change", 34},
    };
}

Records pwmSetDuty()
{
    return {
        {"PushButton84", Kind::PushButton, "TabPanel1", PwmMotorPage, 618, 227, 50, 22, "Set !", "", "Action",
         35},
    };
}

} // namespace ui::panels
