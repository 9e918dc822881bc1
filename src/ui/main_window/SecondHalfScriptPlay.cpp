#include "ui/main_window/SecondHalfScriptTables.h"

namespace ui::script_design {

using kit::Kind;

std::vector<kit::DesignRecord> scriptPlayRecords()
{
    // Segment indexes are what the play handlers switch on: recording on/off, and play all, step,
    // run to break, clear and run once, rewind, stop. The leading blanks of segments 1 and 3 of the
    // play control belong to their titles.
    return {
        // Drawn inside the "Progress" frame, but it belongs to the window.
        {"ProgressBar2", Kind::ProgressBar, OnWindow, 0, 491, 24, 120, 10, "", "", "", -1},
        {"GroupBox21", Kind::GroupBox, OnWindow, 0, 9, 50, 684, 58, "Script Rec.", "", "", 116},
        {"SegmentedControl3", Kind::SegmentedControl, "GroupBox21", 0, 16, 74, 48, 22, "\u25EF\n||",
         "Widths=24,24 Selected=1", "Action", -1},
        {"CheckBox107", Kind::CheckBox, "GroupBox21", 0, 85, 76, 82, 20, "Conv.Bin.", "", "", 1},
        {"SegmentedControl1", Kind::SegmentedControl, "GroupBox21", 0, 181, 75, 159, 22,
         "\u21BA\n \u3009\n\u3009!\n \u300B\n|\u2190\n||", "Widths=26,26,26,26,26,26 Selected=5", "Action",
         -1},
        {"TextField197", Kind::TextField, "GroupBox21", 0, 457, 75, 60, 22, "0", "Alignment=3", "KeyDown", 2},
        {"TextField76", Kind::TextField, "GroupBox21", 0, 370, 75, 60, 22, "10", "Alignment=3", "KeyDown", 4},
        {"Label64", Kind::Label, "GroupBox21", 0, 626, 75, 58, 20, "0", "TextAlign=2", "", 5},
        {"PushButton49", Kind::PushButton, "GroupBox21", 0, 546, 73, 68, 22, "CLR Fail", "", "Action", 6},
        {"Label67", Kind::Label, "GroupBox21", 0, 188, 48, 140, 20, "Play control", "TextAlign=1", "", 7},
        {"GroupBox22", Kind::GroupBox, OnWindow, 0, 392, 2, 229, 42, "Progress", "", "", 117},
        {"Label1", Kind::Label, "GroupBox22", 0, 403, 18, 84, 20, "Waiting", "", "", 0},
        // The next packet number: read by every request builder, never shown.
        {"Label44", Kind::Label, OnWindow, 0, 515, 627, 23, 20, "F", "TextAlign=1 Visible=false", "", 118},
        {"Label45", Kind::Label, OnWindow, 0, 531, 627, 18, 20, "?", "TextAlign=1", "", 119},
        {"Label104", Kind::Label, OnWindow, 0, 439, 627, 75, 20, "Packet No. :", "TextAlign=2", "", 120},
        {"Label105", Kind::Label, OnWindow, 0, 13, 18, 53, 20, "Connect", "TextAlign=1", "", 121},
        // Captions over the "Script Rec." frame's top edge, on the window itself.
        {"Label95", Kind::Label, OnWindow, 0, 443, 48, 90, 20, "Start Exe.No.", "TextAlign=1", "", 122},
        {"Label65", Kind::Label, OnWindow, 0, 624, 48, 58, 20, "Fail count", "TextAlign=1", "", 125},
        {"Label66", Kind::Label, OnWindow, 0, 378, 48, 37, 20, "Times", "TextAlign=1", "", 128},
        {"CheckBox106", Kind::CheckBox, OnWindow, 0, 1152, 628, 73, 20, "Fail Stop", "", "Action", 129},
        {"DisclosureTriangle1", Kind::DisclosureTriangle, OnWindow, 0, 677, 0, 18, 18, "", "Value=true",
         "Action", 157},
        // Enabled only by the line editor and the interpreter, on start and end rows.
        {"CheckBox139", Kind::CheckBox, OnWindow, 0, 709, 596, 105, 20, "Inherit Values", "Enabled=false",
         "Action", 161},
    };
}

} // namespace ui::script_design
