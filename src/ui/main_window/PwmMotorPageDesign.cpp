/*
 * Lays out the "PWM / Motor" page as design rows, split between one main table and five small
 * builders. The main table leaves tab indexes at -1 or omits them, while the small builders give
 * explicit ones, from 19 to 35 on the page itself. Rows that code must reach later put their
 * control in a slot of pages.motor; rows without a slot are captions or controls known here just
 * by name and events. A group's slot also serves as the parent reference of its children, so the
 * group's row precedes theirs.
 */
#include "ui/main_window/DesignTables.h"

#include "kit/CheckBox.h"
#include "kit/GroupBox.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/Slider.h"
#include "kit/TextField.h"

namespace ui::design {

// Page "PWM / Motor": motor choice, driver lines, direction, micro-step, timer 1's divider and its
// two compare values with their sliders, pulse output mode, Execute and Forced stop. Execute and
// Forced stop sit exactly where page "Analog" has its own pair.
std::vector<kit::DesignRecord> pwmMotorPageDesign(WindowPages& pages)
{
    using kit::Kind;
    constexpr int P = PagePwmMotor;
    // The slider value follows its field only once the panel has run; at start both sliders rest
    // at 0 while their fields read 65535.
    static const char* const ocrSlider =
        "Minimum=0 Maximum=65535 Value=0 PageStep=20 LineStep=0 LiveScroll=true "
        "TickStyle=0";
    // The blank after "Enabled=false" separates it from the next property; without it the text
    // would run on as "Enabled=falseMinimum=0". The std::string wrapper is needed because a
    // literal and a char pointer cannot be added.
    static const std::string disabledOcrSlider = std::string("Enabled=false ") + ocrSlider;
    // The two compare values use the same arrangement 50 pixels apart: the period field is at top
    // 318 and the pulse-width field at 268, each with its slider below, at 336 and 288. A change
    // to one block usually has to be made to the other. In the popups row 0 is a prompt, so "Motor
    // No.0(X)" is row 1 and a motor's number is its row minus one; likewise divider 1/1 is row 1
    // and 1/1024 is row 5. "Right" is listed before "Left", yet the slots follow meaning: "Left"
    // goes to firstDirection.
    return {
        {"GroupBox3", Kind::GroupBox, OnPage, P, 29, 365, 428, 68, "Pulse output control", "", "", -1,
         kit::into(pages.motor.pulseOutput)},
        {"RadioButton3", Kind::RadioButton, kit::in(pages.motor.pulseOutput), P, 40, 396, 80, 20, "Continue",
         "Value=true", "Action", -1, kit::into(pages.motor.continuous)},
        {"Label25", Kind::Label, kit::in(pages.motor.pulseOutput), P, 239, 396, 40, 17, "[Step]",
         "TextAlign=0 LockLeft=false LockTop=false", ""},
        {"TextField5", Kind::TextField, kit::in(pages.motor.pulseOutput), P, 177, 396, 55, 20, "1",
         "Enabled=true", "KeyDown", -1, kit::into(pages.motor.stepCount)},
        {"RadioButton4", Kind::RadioButton, kit::in(pages.motor.pulseOutput), P, 124, 396, 53, 20, "Step", "",
         "Action", -1, kit::into(pages.motor.stepMode)},
        {"Label24", Kind::Label, OnPage, P, 299, 318, 200, 18, "Cycle time = xxxx[mS]", "TextAlign=2", "", -1,
         kit::into(pages.motor.cycleTime)},
        // The design text ends with a line break; only the listed items exist.
        {"PopupMenu4", Kind::PopupMenu, OnPage, P, 575, 393, 101, 22,
         "DIV_NUM\n1/1\n1/8\n1/64\n1/256\n1/1024\n", "Enabled=true", "Change", -1,
         kit::into(pages.motor.divider)},
        {"PopupMenu3", Kind::PopupMenu, OnPage, P, 469, 393, 94, 22,
         "Micro Step\n4step\n8step\n16step\n32step\n", "", "Change", -1, kit::into(pages.motor.microStep)},
        {"PushButton3", Kind::PushButton, OnPage, P, 469, 458, 94, 22, "Forced stop", "Enabled=false",
         "Action", -1, kit::into(pages.motor.forcedStop)},
        {"GroupBox2", Kind::GroupBox, OnPage, P, 230, 150, 204, 59, "Operating state", "", "", -1,
         kit::into(pages.motor.operatingState)},
        {"CheckBox1", Kind::CheckBox, kit::in(pages.motor.operatingState), P, 256, 176, 62, 18, "Sleep",
         "Value=true Enabled=false", "Action", -1, kit::into(pages.motor.sleep)},
        {"CheckBox2", Kind::CheckBox, kit::in(pages.motor.operatingState), P, 351, 176, 62, 18, "Enable",
         "Enabled=false", "Action", -1, kit::into(pages.motor.enable)},
        {"GroupBox1", Kind::GroupBox, OnPage, P, 472, 150, 204, 59, "Direction of Rotation", "", "", -1,
         kit::into(pages.motor.direction)},
        {"RadioButton2", Kind::RadioButton, kit::in(pages.motor.direction), P, 591, 176, 63, 17, "Right",
         "Enabled=false", "Action", -1, kit::into(pages.motor.secondDirection)},
        {"RadioButton1", Kind::RadioButton, kit::in(pages.motor.direction), P, 500, 176, 63, 18, "Left",
         "Value=true Enabled=false", "Action", -1, kit::into(pages.motor.firstDirection)},
        {"Label13", Kind::Label, OnPage, P, 570, 318, 91, 18, "[OCR1A value] ",
         "TextAlign=0 LockLeft=false LockTop=false", ""},
        {"PushButton5", Kind::PushButton, OnPage, P, 575, 458, 102, 22, "Execute", "Enabled=false Bold=true",
         "Action", -1, kit::into(pages.motor.execute)},
        {"TextField4", Kind::TextField, OnPage, P, 511, 318, 52, 20, "65535", "Enabled=true", "KeyDown", -1,
         kit::into(pages.motor.period)},
        {"Slider1", Kind::Slider, OnPage, P, 230, 336, 438, 27, "", ocrSlider,
         "ValueChanged MoveBegan MoveEnded", -1, kit::into(pages.motor.periodSlider)},
        {"PopupMenu2", Kind::PopupMenu, OnPage, P, 230, 228, 162, 22,
         "Select Motor No.\nMotor No.0(X)\nMotor No.1(Y)\nMotor No.2(Z)", "", "Change", -1,
         kit::into(pages.motor.motor)},
        {"Slider3", Kind::Slider, OnPage, P, 230, 288, 438, 27, "", disabledOcrSlider,
         "ValueChanged MoveBegan MoveEnded", -1, kit::into(pages.motor.pulseWidthSlider)},
        {"Label78", Kind::Label, OnPage, P, 299, 269, 200, 18, "Pulse width = xxxx[mS]",
         "TextAlign=2 Enabled=false", "", -1, kit::into(pages.motor.pulseTime)},
        {"Label79", Kind::Label, OnPage, P, 570, 268, 91, 18, "[OCR1B value] ",
         "TextAlign=0 Enabled=false LockLeft=false LockTop=false", ""},
        {"TextField81", Kind::TextField, OnPage, P, 511, 268, 52, 20, "65535", "", "KeyDown", -1,
         kit::into(pages.motor.pulseWidth)},
    };
}

using kit::Kind;

// The frame that shows which motor or PWM the chosen slaves stand for; the label's text is
// replaced through its slot.
Records pwmFunctionGroup(WindowPages& pages)
{
    // Tab indexes count per parent: the frame has 19 on the page, and the label inside it starts
    // again at 0.
    return {
        {"GroupBox23", Kind::GroupBox, OnPage, PagePwmMotor, 29, 150, 162, 59, "Selected function", "", "",
         19, kit::into(pages.motor.functionFrame)},
        {"Label21", Kind::Label, kit::in(pages.motor.functionFrame), PagePwmMotor, 40, 175, 139, 20,
         "Not selected", "", "", 0, kit::into(pages.motor.selectedFunction)},
    };
}

// The parameter is unnamed because the unit label fills no slot; it remains so that the builder
// has the same signature as its neighbours.
Records pwmDutyUnit(WindowPages&)
{
    // The duty field ends at 563 (511 + 52), so the unit at 570 stands 7 pixels to its right.
    return {
        {"Label80", Kind::Label, OnPage, PagePwmMotor, 570, 228, 36, 18, "[%] ",
         "Enabled=false LockLeft=false LockTop=false", "", 21},
    };
}

Records pwmDutyAndDistance(WindowPages& pages)
{
    // The duty text "100" agrees with period and pulse width both starting at 65535. The distance
    // frame spans 29 to 191 across and 265 to 347 down, so moving it means moving the field and
    // "[mm]" by hand too. "Set origin" is a real child of the frame and therefore comes after it,
    // with tab index 0.
    return {
        {"Label100", Kind::Label, OnPage, PagePwmMotor, 420, 228, 76, 18, "Pulse duty",
         "Enabled=false TextAlign=2", "", 22},
        // A read-out written by the period and pulse-width handlers; the pin map enables it for PWM.
        {"TextField182", Kind::TextField, OnPage, PagePwmMotor, 511, 228, 52, 20, "100",
         "Enabled=false ReadOnly=true Alignment=3", "KeyDown", 23, kit::into(pages.motor.duty)},
        {"PushButton46", Kind::PushButton, OnPage, PagePwmMotor, 29, 228, 162, 22, "Open mecanical Setting",
         "Enabled=false", "Action", 26},
        // Inside the "Distance from origin" frame on screen, but laid on the page itself.
        {"TextField188", Kind::TextField, OnPage, PagePwmMotor, 41, 287, 100, 22, "", "Enabled=false", "", 29,
         kit::into(pages.motor.originDistance)},
        {"Label101", Kind::Label, OnPage, PagePwmMotor, 146, 287, 37, 18, "[mm] ",
         "Enabled=false LockLeft=false LockTop=false", "", 31},
        {"GroupBox25", Kind::GroupBox, OnPage, PagePwmMotor, 29, 265, 162, 82, "Distance from origin", "", "",
         32, kit::into(pages.motor.distanceFromOrigin)},
        {"PushButton47", Kind::PushButton, kit::in(pages.motor.distanceFromOrigin), PagePwmMotor, 41, 315,
         100, 22, "Set origin", "Enabled=false", "", 0, kit::into(pages.motor.setOrigin)},
    };
}

// Choice of the port C pin whose low level starts or stops the output; it starts disabled.
Records pwmStartStopMode(WindowPages&)
{
    // Row 0 is the prompt and row 1 ignores interrupts; then each pin has a start row and a stop
    // row, from PC3 down to PC0. For PCn these are rows 8 - 2n and 9 - 2n, so PC1 has 6 and 7. A
    // row inserted above them would shift these numbers.
    return {
        {"PopupMenu63", Kind::PopupMenu, OnPage, PagePwmMotor, 287, 395, 159, 20,
         "Start/Stop mode\nIgnore Interrupt\n"
         "Int. PC3=“L” -> Start\nInt. PC3=“L” -> Stop\n"
         "Int. PC2=“L” -> Start\nInt. PC2=“L” -> Stop\n"
         "Int. PC1=“L” -> Start\nInt. PC1=“L” -> Stop\n"
         "Int. PC0=“L” -> Start\nInt. PC0=“L” -> Stop\n",
         "Enabled=false", "Change", 34},
    };
}

Records pwmSetDuty(WindowPages&)
{
    // Sits on the duty line, 12 pixels right of the "[%]" label, which ends at 606. It has an
    // event but no slot.
    return {
        {"PushButton84", Kind::PushButton, OnPage, PagePwmMotor, 618, 227, 50, 22, "Set !", "", "Action", 35},
    };
}

} // namespace ui::design
