#include "ui/main_window/DesignTables.h"

#include "kit/GroupBox.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/Slider.h"
#include "kit/TextField.h"

namespace ui::design {

namespace {

// Item k names register k - 1, the first to receive the results; the list stops at IREG[14].
std::string startRegisterItems()
{
    std::string items = "Start IREG No.";
    for (int reg = 0; reg <= 14; ++reg)
        items += "\nIREG[" + std::to_string(reg) + "]";
    return items;
}

} // namespace

// Page "Analog": input channel, destination register, reference voltage, sampling mode, the
// sampling cycle OCR0A with its slider, Execute and Stop (in the places of page "PWM / Motor"'s
// Execute and Forced stop).
std::vector<kit::DesignRecord> analogPageDesign(WindowPages& pages)
{
    using kit::Kind;
    constexpr int P = PageAnalog;
    return {
        {"GroupBox4", Kind::GroupBox, OnPage, P, 203, 231, 471, 70, "Sampling mode", "", "", -1,
         kit::into(pages.adc.samplingMode)},
        {"RadioButton5", Kind::RadioButton, kit::in(pages.adc.samplingMode), P, 331, 264, 66, 18, "Burst", "",
         "Action", -1, kit::into(pages.adc.burstMode)},
        {"RadioButton6", Kind::RadioButton, kit::in(pages.adc.samplingMode), P, 578, 265, 80, 17, "Continue",
         "Enabled=false", "Action", -1, kit::into(pages.adc.continueMode)},
        {"Label32", Kind::Label, kit::in(pages.adc.samplingMode), P, 455, 264, 98, 17, "[Sample] (2to8)",
         "TextAlign=0 LockLeft=false LockTop=false", ""},
        {"TextField6", Kind::TextField, kit::in(pages.adc.samplingMode), P, 406, 263, 43, 20, "2", "",
         "KeyDown", -1, kit::into(pages.adc.burst)},
        {"RadioButton9", Kind::RadioButton, kit::in(pages.adc.samplingMode), P, 225, 264, 78, 18, "One time",
         "Value=true", "Action", -1, kit::into(pages.adc.oneTime)},
        {"GroupBox6", Kind::GroupBox, OnPage, P, 203, 152, 471, 70, "Vref mode / Reference voltage", "", "",
         -1, kit::into(pages.adc.vrefMode)},
        {"RadioButton7", Kind::RadioButton, kit::in(pages.adc.vrefMode), P, 331, 185, 82, 17, "External",
         "Value=true", "Action", -1, kit::into(pages.adc.externalVref)},
        {"RadioButton8", Kind::RadioButton, kit::in(pages.adc.vrefMode), P, 225, 184, 81, 18, "Internal", "",
         "Action", -1, kit::into(pages.adc.internalVref)},
        {"Label43", Kind::Label, kit::in(pages.adc.vrefMode), P, 457, 181, 30, 18, "[V] ",
         "TextAlign=0 LockLeft=false LockTop=false", ""},
        {"TextField8", Kind::TextField, kit::in(pages.adc.vrefMode), P, 408, 182, 43, 20, "5.0",
         "Enabled=true", "KeyDown", -1, kit::into(pages.adc.voltage)},
        {"Label34", Kind::Label, OnPage, P, 456, 322, 58, 18, "[OCR0A] ",
         "TextAlign=0 LockLeft=false LockTop=false", ""},
        {"PushButton6", Kind::PushButton, OnPage, P, 575, 458, 102, 22, "Execute", "Enabled=false Bold=true",
         "Action", -1, kit::into(pages.adc.start)},
        {"TextField7", Kind::TextField, OnPage, P, 407, 322, 43, 20, "255", "", "KeyDown", -1,
         kit::into(pages.adc.cycle)},
        {"Slider2", Kind::Slider, OnPage, P, 203, 351, 470, 27, "",
         "Enabled=false Minimum=0 Maximum=255 Value=0 PageStep=20 LineStep=0 LiveScroll=true TickStyle=0",
         "ValueChanged MoveBegan MoveEnded", -1, kit::into(pages.adc.cycleSlider)},
        {"PopupMenu7", Kind::PopupMenu, OnPage, P, 27, 181, 162, 22,
         "Select ADC channel\nADC channel 0\nADC channel 1\nADC channel 2\nADC channel 3\nADC channel 4\n"
         "ADC channel 5\nADC channel 6\nADC channel 7\nTemperature\nInternal Vbg (1.1[V])\nGND (0[V])",
         "Enabled=true", "Change", -1, kit::into(pages.adc.channel)},
        {"PushButton4", Kind::PushButton, OnPage, P, 469, 458, 94, 22, "Stop", "Bold=true", "Action", -1,
         kit::into(pages.adc.stop)},
        {"PopupMenu8", Kind::PopupMenu, OnPage, P, 27, 261, 162, 22, startRegisterItems(), "Enabled=true",
         "Change", -1, kit::into(pages.adc.destination)},
    };
}

Records analogDivider(WindowPages& pages)
{
    using kit::Kind;
    // Item index selects the divider and the clock-select code sent; item 0 is the heading.
    return {
        {"PopupMenu5", Kind::PopupMenu, OnPage, PageAnalog, 575, 393, 101, 22,
         "DIV_NUM\n1/1\n1/8\n1/64\n1/256\n1/1024", "", "Change", 19, kit::into(pages.adc.divider)},
        {"Label33", Kind::Label, OnPage, PageAnalog, 520, 322, 161, 18, "ADC fs = xxxx[KHz]", "", "", 20,
         kit::into(pages.adc.rate)},
    };
}

} // namespace ui::design
