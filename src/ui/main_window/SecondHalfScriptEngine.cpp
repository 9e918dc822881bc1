#include "ui/main_window/SecondHalfScriptTables.h"

namespace ui::script_design {

using kit::Kind;

namespace {

// The executor pushes one of these per script row, chosen by the row's command group. "Push"
// buttons press the panel's own action; "No Push" buttons restore the panel from the row.
enum class ReplayColumn
{
    Push,
    NoPush
};

struct ReplayButton
{
    const char* name;
    const char* caption;
    ReplayColumn column;
    int top;
    int tabIndex;
};

// In creation order.
constexpr ReplayButton replayButtons[] = {
    {"PushButton51", "MCU Push", ReplayColumn::Push, 174, 69},
    {"PushButton52", "Play Push", ReplayColumn::Push, 200, 70},
    {"PushButton53", "Binary Push", ReplayColumn::Push, 226, 71},
    {"PushButton54", "REG Push", ReplayColumn::Push, 251, 72},
    {"PushButton55", "Adr. Push", ReplayColumn::Push, 409, 73},
    {"PushButton56", "PIO Push", ReplayColumn::Push, 435, 74},
    {"PushButton57", "SPI Push", ReplayColumn::Push, 461, 75},
    {"PushButton61", "MCU No Push", ReplayColumn::NoPush, 173, 79},
    {"PushButton63", "Binary No Push", ReplayColumn::NoPush, 225, 81},
    {"PushButton64", "REG No Push", ReplayColumn::NoPush, 250, 82},
    {"PushButton65", "Adr. No Push", ReplayColumn::NoPush, 409, 83},
    {"PushButton66", "PIO No Push", ReplayColumn::NoPush, 435, 84},
    {"PushButton67", "SPI No Push", ReplayColumn::NoPush, 461, 85},
    {"PushButton81", "REG No Push 2", ReplayColumn::NoPush, 277, 91},
    {"PushButton58", "ADC Push", ReplayColumn::Push, 304, 92},
    {"PushButton68", "ADC No Push", ReplayColumn::NoPush, 304, 93},
    {"PushButton59", "PWM Push", ReplayColumn::Push, 330, 94},
    {"PushButton69", "PWM No Push", ReplayColumn::NoPush, 330, 95},
    {"PushButton60", "LCD Push", ReplayColumn::Push, 356, 96},
    {"PushButton70", "LCD No Push", ReplayColumn::NoPush, 356, 97},
    {"PushButton78", "Burst Push", ReplayColumn::Push, 383, 98},
    {"PushButton80", "Burst No Push", ReplayColumn::NoPush, 383, 99},
    {"PushButton62", "Play No Push", ReplayColumn::NoPush, 199, 80},
};

kit::DesignRecord replayRecord(const ReplayButton& b)
{
    const bool push = b.column == ReplayColumn::Push;
    return {b.name,   Kind::PushButton, OnTabPanel, PageRegsAddress, push ? 470 : 567,
            b.top,    push ? 90 : 110,  22,         b.caption,       "Visible=false",
            "Action", b.tabIndex};
}

// The label table: eight headed columns, then room for the register context saved at a
// Start_of_script row. Only the first three columns have a width; the design's width list runs on
// past the last column.
std::string labelTableWidths()
{
    std::string widths = "60,170,60";
    for (int i = 0; i < 425; ++i)
        widths += ",0";
    return widths;
}

} // namespace

std::vector<kit::DesignRecord> scriptEngineRecords()
{
    std::vector<kit::DesignRecord> records = {
        {"Label111", Kind::Label, OnTabPanel, PageRegsAddress, 28, 149, 646, 20,
         "Setting of CIREG address ( Checked address will be used as the CIREG address in REGs tab pannel. )",
         "", "", 67},
        {"Listbox5", Kind::Listbox, OnTabPanel, PageRegsAddress, 29, 415, 312, 69,
         "Label No.\tLabel Name\tExe.No.\tTREG0\tTREG1\tTREG2\tTREG3\tMREG\n",
         "Visible=false ColumnCount=200 ColumnWidths=\"" + labelTableWidths() + "\"", "CellClick", 68},
        // Handlers run gpio command lines through this field's text.
        {"TextField220", Kind::TextField, OnTabPanel, PageMcu, 175, 457, 24, 22, "", "Visible=false", "", 35},
        // Engine buttons; only handlers push them.
        {"PushButton25", Kind::PushButton, OnTabPanel, PagePwmMotor, 29, 458, 62, 22, "Timer2",
         "Visible=false", "Action", 36},
        {"PushButton18", Kind::PushButton, OnTabPanel, PagePwmMotor, 103, 459, 62, 21, "Ex.Scr.",
         "Visible=false", "Action", 37},
        {"PushButton24", Kind::PushButton, OnTabPanel, PagePwmMotor, 177, 459, 62, 22, "Ex.Bin.",
         "Visible=false", "Action", 38},
        {"PushButton32", Kind::PushButton, OnTabPanel, PagePwmMotor, 251, 459, 62, 22, "Test",
         "Visible=false", "Action", 39},
        // Off until a step arms it.
        {"Timer2", Kind::Timer, OnWindow, 0, 0, 0, 0, 0, "", "Mode=0 Period=1000", "Action", -1},
    };
    for (const ReplayButton& b : replayButtons)
        records.push_back(replayRecord(b));
    return records;
}

} // namespace ui::script_design
