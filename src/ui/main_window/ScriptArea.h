#pragma once

#include <array>

namespace kit {
class CheckBox;
class GroupBox;
class Label;
class Listbox;
class PopupMenu;
class ProgressBar;
class PushButton;
class SegmentedControl;
class TextField;
class Timer;
} // namespace kit

namespace ui {

// The controls of the script area beside the pages and of the Binary page, which the script owns,
// as ScriptAreaDesign.cpp and BinaryPageDesign.cpp make them.
struct ScriptArea
{
    kit::Listbox* scriptList = nullptr; // one row per script line
    kit::Listbox* labelTable = nullptr; // hidden: one row per label number

    kit::GroupBox* recordAndPlay = nullptr; // "Script Rec."
    kit::GroupBox* progressFrame = nullptr; // "Progress"

    kit::SegmentedControl* playControl = nullptr;   // "Play control"
    kit::SegmentedControl* recordControl = nullptr; // recording on/off
    kit::CheckBox* convertBinary = nullptr;         // "Conv.Bin."
    kit::TextField* loopCount = nullptr;            // under "Times"
    kit::TextField* startRow = nullptr;             // under "Start Exe.No."
    kit::Label* failCount = nullptr;                // the rows that failed
    kit::Label* failCountCaption = nullptr;         // "Fail count"
    kit::CheckBox* failStop = nullptr;              // "Fail Stop"
    kit::CheckBox* inheritValues = nullptr;         // "Inherit Values"
    kit::Label* status = nullptr;                   // in "Progress"
    kit::ProgressBar* progress = nullptr;           // beside the status
    kit::PushButton* loadScript = nullptr;          // "Load Script"
    kit::PushButton* executor = nullptr;            // "Ex.Scr.", hidden
    kit::PushButton* binaryExecutor = nullptr;      // "Ex.Bin.", hidden
    kit::Timer* stepTimer = nullptr;                // times a play's steps

    kit::PopupMenu* commandMenu = nullptr; // "Select : Add / Remove command"
    kit::PopupMenu* scriptMenu = nullptr;  // "Select : ReLabel / SAVE / Remove script"

    // The line editor of the selected row.
    kit::PopupMenu* breakChoice = nullptr;      // "Break"
    kit::PopupMenu* widthChoice = nullptr;      // "Width"
    std::array<kit::TextField*, 4> val1Bytes{}; // Val1's bytes from the top one
    kit::TextField* val1Decimal = nullptr;      // Val1 in decimal
    kit::TextField* rdat = nullptr;             // after "Rdat"
    kit::TextField* labelName = nullptr;        // after "Label Name"
    kit::TextField* labelNo = nullptr;          // after "Label No."
    kit::TextField* ticks = nullptr;            // hidden

    // The Binary page.
    kit::Listbox* binaryList = nullptr;        // "Binary List"
    kit::Listbox* binaryCode = nullptr;        // the chosen binary script's lines
    kit::Listbox* convertedCodes = nullptr;    // "Converted Binary Code"
    kit::PushButton* loadBinaryList = nullptr; // "Load Bin.List"

    // The hidden replay buttons of the command groups' routes, which only the executor pushes:
    // each panel's Push and No Push.
    struct ReplayButtons
    {
        kit::PushButton* mcuPush = nullptr;
        kit::PushButton* playPush = nullptr;
        kit::PushButton* binaryPush = nullptr;
        kit::PushButton* regPush = nullptr;
        kit::PushButton* adrPush = nullptr;
        kit::PushButton* pioPush = nullptr;
        kit::PushButton* spiPush = nullptr;
        kit::PushButton* adcPush = nullptr;
        kit::PushButton* pwmPush = nullptr;
        kit::PushButton* lcdPush = nullptr;
        kit::PushButton* mcuNoPush = nullptr;
        kit::PushButton* playNoPush = nullptr;
        kit::PushButton* binaryNoPush = nullptr;
        kit::PushButton* regNoPush = nullptr;
        kit::PushButton* regNoPush2 = nullptr;
        kit::PushButton* adrNoPush = nullptr;
        kit::PushButton* pioNoPush = nullptr;
        kit::PushButton* spiNoPush = nullptr;
        kit::PushButton* adcNoPush = nullptr;
        kit::PushButton* pwmNoPush = nullptr;
        kit::PushButton* lcdNoPush = nullptr;
    } replay;
};

} // namespace ui
