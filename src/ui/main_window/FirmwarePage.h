#pragma once

namespace kit {
class CheckBox;
class Listbox;
class PopupMenu;
class PushButton;
class TextArea;
class TextField;
} // namespace kit

namespace ui {

// The controls of the "Firm." tab, as FirmwarePageDesign.cpp makes them.
struct FirmwarePage
{
    kit::PopupMenu* programmer = nullptr; // "Select Firmware Writer"
    kit::PopupMenu* mcu = nullptr;        // "Select MCU"
    kit::TextField* commandBox = nullptr; // the shell command Return or Tab runs
    kit::Listbox* commandLines = nullptr; // the update's completed template lines
    kit::TextArea* output = nullptr;      // the running command's output
    kit::PushButton* update = nullptr;    // "Update Firm."
    kit::CheckBox* armUpdate = nullptr;   // "Enable「Update Firm.」button !"
};

} // namespace ui
