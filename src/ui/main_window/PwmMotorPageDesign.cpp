#include "ui/main_window/FirstHalfTables.h"

namespace ui::first_half {

// Page "PWM / Motor": motor choice, driver lines, direction, micro-step, timer 1's divider and its
// two compare values with their sliders, pulse output mode, Execute and Forced stop. Execute and
// Forced stop sit exactly where page "Analog" has its own pair.
std::vector<kit::DesignRecord> pwmMotorPageDesign()
{
    using kit::Kind;
    constexpr int P = PagePwmMotor;
    // The slider value follows its field only once the panel has run; at start both sliders rest
    // at 0 while their fields read 65535.
    static const char* const ocrSlider =
        "Minimum=0 Maximum=65535 Value=0 PageStep=20 LineStep=0 LiveScroll=true "
        "TickStyle=0";
    static const std::string disabledOcrSlider = std::string("Enabled=false ") + ocrSlider;
    return {
        {"GroupBox3", Kind::GroupBox, OnPage, P, 29, 365, 428, 68, "Pulse output control", "", ""},
        {"RadioButton3", Kind::RadioButton, "GroupBox3", P, 40, 396, 80, 20, "Continue", "Value=true",
         "Action"},
        {"Label25", Kind::Label, "GroupBox3", P, 239, 396, 40, 17, "[Step]",
         "TextAlign=0 LockLeft=false LockTop=false", ""},
        {"TextField5", Kind::TextField, "GroupBox3", P, 177, 396, 55, 20, "1", "Enabled=true", "KeyDown"},
        {"RadioButton4", Kind::RadioButton, "GroupBox3", P, 124, 396, 53, 20, "Step", "", "Action"},
        {"Label24", Kind::Label, OnPage, P, 299, 318, 200, 18, "Cycle time = xxxx[mS]", "TextAlign=2", ""},
        // The design text ends with a line break; only the listed items exist.
        {"PopupMenu4", Kind::PopupMenu, OnPage, P, 575, 393, 101, 22,
         "DIV_NUM\n1/1\n1/8\n1/64\n1/256\n1/1024\n", "Enabled=true", "Change"},
        {"PopupMenu3", Kind::PopupMenu, OnPage, P, 469, 393, 94, 22,
         "Micro Step\n4step\n8step\n16step\n32step\n", "", "Change"},
        {"PushButton3", Kind::PushButton, OnPage, P, 469, 458, 94, 22, "Forced stop", "Enabled=false",
         "Action"},
        {"GroupBox2", Kind::GroupBox, OnPage, P, 230, 150, 204, 59, "Operating state", "", ""},
        {"CheckBox1", Kind::CheckBox, "GroupBox2", P, 256, 176, 62, 18, "Sleep", "Value=true Enabled=false",
         "Action"},
        {"CheckBox2", Kind::CheckBox, "GroupBox2", P, 351, 176, 62, 18, "Enable", "Enabled=false", "Action"},
        {"GroupBox1", Kind::GroupBox, OnPage, P, 472, 150, 204, 59, "Direction of Rotation", "", ""},
        {"RadioButton2", Kind::RadioButton, "GroupBox1", P, 591, 176, 63, 17, "Right", "Enabled=false",
         "Action"},
        {"RadioButton1", Kind::RadioButton, "GroupBox1", P, 500, 176, 63, 18, "Left",
         "Value=true Enabled=false", "Action"},
        {"Label13", Kind::Label, OnPage, P, 570, 318, 91, 18, "[OCR1A value] ",
         "TextAlign=0 LockLeft=false LockTop=false", ""},
        {"PushButton5", Kind::PushButton, OnPage, P, 575, 458, 102, 22, "Execute", "Enabled=false Bold=true",
         "Action"},
        {"TextField4", Kind::TextField, OnPage, P, 511, 318, 52, 20, "65535", "Enabled=true", "KeyDown"},
        {"Slider1", Kind::Slider, OnPage, P, 230, 336, 438, 27, "", ocrSlider, "ValueChanged"},
        {"PopupMenu2", Kind::PopupMenu, OnPage, P, 230, 228, 162, 22,
         "Select Motor No.\nMotor No.0(X)\nMotor No.1(Y)\nMotor No.2(Z)", "", "Change"},
        {"Slider3", Kind::Slider, OnPage, P, 230, 288, 438, 27, "", disabledOcrSlider, "ValueChanged"},
        {"Label78", Kind::Label, OnPage, P, 299, 269, 200, 18, "Pulse width = xxxx[mS]",
         "TextAlign=2 Enabled=false", ""},
        {"Label79", Kind::Label, OnPage, P, 570, 268, 91, 18, "[OCR1B value] ",
         "TextAlign=0 Enabled=false LockLeft=false LockTop=false", ""},
        {"TextField81", Kind::TextField, OnPage, P, 511, 268, 52, 20, "65535", "", "KeyDown"},
    };
}

} // namespace ui::first_half
