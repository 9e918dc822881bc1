#pragma once

namespace kit {
class GroupBox;
class Label;
class PopupMenu;
class PushButton;
class RadioButton;
class Slider;
class TextField;
} // namespace kit

namespace ui {

// The controls of the "Analog" tab, as AnalogPageDesign.cpp makes them.
struct AdcPage
{
    kit::GroupBox* samplingMode = nullptr;    // "Sampling mode"
    kit::GroupBox* vrefMode = nullptr;        // "Vref mode / Reference voltage"
    kit::PopupMenu* channel = nullptr;        // "Select ADC ch."
    kit::PopupMenu* destination = nullptr;    // "Start IREG No."
    kit::PopupMenu* divider = nullptr;        // "DIV_NUM"
    kit::TextField* burst = nullptr;          // "[Sample] (2to8)"
    kit::TextField* voltage = nullptr;        // "[V]"
    kit::TextField* cycle = nullptr;          // "[OCR0A]"
    kit::Slider* cycleSlider = nullptr;       // the cycle's slider
    kit::Label* rate = nullptr;               // "ADC fs = xxxx[KHz]"
    kit::PushButton* start = nullptr;         // "Execute"
    kit::PushButton* stop = nullptr;          // "Stop"
    kit::RadioButton* internalVref = nullptr; // "Internal"
    kit::RadioButton* externalVref = nullptr; // "External"
    kit::RadioButton* burstMode = nullptr;    // "Burst"
    kit::RadioButton* oneTime = nullptr;      // "One time"
    kit::RadioButton* continueMode = nullptr; // "Continue"
};

} // namespace ui
