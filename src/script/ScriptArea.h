#pragma once

#include <QString>

#include <array>
#include <memory>

namespace kit {
class CheckBox;
class Form;
class Label;
class Listbox;
class PopupMenu;
class ProgressBar;
class PushButton;
class SegmentedControl;
class TextField;
class Timer;
} // namespace kit
namespace shared {
struct AppContext;
}

namespace script {

// The controls of the script area beside the pages and of the Binary page, which the script owns:
// the script list and its label table, the play and recording controls with their settings and
// status, the line editor below the list, its menus, the hidden engine buttons and the binary
// scripts' lists. Resolved once when the window has been built; the script's handlers and whoever
// asks the script use these.
struct ScriptArea
{
    kit::Listbox& scriptList; // Listbox1, one row per script line
    kit::Listbox& labelTable; // Listbox5, hidden: one row per label number

    kit::SegmentedControl& playControl;   // SegmentedControl1 "Play control"
    kit::SegmentedControl& recordControl; // SegmentedControl3, recording on/off
    kit::CheckBox& convertBinary;         // CheckBox107 "Conv.Bin."
    kit::TextField& loopCount;            // TextField76, under "Times"
    kit::TextField& startRow;             // TextField197, under "Start Exe.No."
    kit::Label& failCount;                // Label64
    kit::Label& failCountCaption;         // Label65 "Fail count"
    kit::CheckBox& failStop;              // CheckBox106 "Fail Stop"
    kit::CheckBox& inheritValues;         // CheckBox139 "Inherit Values"
    kit::Label& status;                   // Label1, in "Progress"
    kit::ProgressBar& progress;           // ProgressBar2, beside the status
    kit::PushButton& loadScript;          // PushButton17 "Load Script"
    kit::PushButton& executor;            // PushButton18 "Ex.Scr.", hidden
    kit::PushButton& binaryExecutor;      // PushButton24 "Ex.Bin.", hidden
    kit::Timer& stepTimer;                // Timer2

    kit::PopupMenu& commandMenu; // PopupMenu65 "Select : Add / Remove command"
    kit::PopupMenu& scriptMenu;  // PopupMenu75 "Select : ReLabel / SAVE / Remove script"

    // The line editor of the selected row.
    kit::PopupMenu& breakChoice;              // PopupMenu44 "Break"
    kit::PopupMenu& widthChoice;              // PopupMenu77 "Width"
    std::array<kit::TextField*, 4> val1Bytes; // TextField205-208, Val1's bytes from the top one
    kit::TextField& val1Decimal;              // TextField209
    kit::TextField& rdat;                     // TextField42, after "Rdat"
    kit::TextField& labelName;                // TextField215, after "Label Name"
    kit::TextField& labelNo;                  // TextField216, after "Label No."
    kit::TextField& ticks;                    // TextField43, hidden

    // The Binary page.
    kit::Listbox& binaryList;        // Listbox2 "Binary List"
    kit::Listbox& binaryCode;        // Listbox3, the chosen binary script's lines
    kit::Listbox& convertedCodes;    // Listbox7 "Converted Binary Code"
    kit::PushButton& loadBinaryList; // PushButton27 "Load Bin.List"

    // A design name missing from the form fails here, with its name.
    explicit ScriptArea(const kit::Form& form);

    // With "Conv.Bin." ticked, a closed request's text joins the converted codes, numbered on.
    void addConvertedCode(const QString& request) const;

    // Resolved right after the window is built (app::resolveControls), kept with the context.
    static const ScriptArea& of(const shared::AppContext& context);
};

} // namespace script
