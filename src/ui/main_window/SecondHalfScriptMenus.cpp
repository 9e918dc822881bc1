#include "ui/main_window/SecondHalfScriptTables.h"

namespace ui::script_design {

using kit::Kind;

std::string joinItems(const std::vector<std::string>& items, bool trailingBreak)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += items[i];
    }
    if (trailingBreak)
        text += '\n';
    return text;
}

// Scripts store the chosen index, so every item keeps its place, dash lines included. Item 105 is
// spelt with underscores, unlike its neighbours; the interpreter matches that spelling.
const std::vector<std::string>& commandMenuItems()
{
    static const std::string dash(34, '-');
    static const std::vector<std::string> items = {
        "Select : Add / Remove command", // 0
        dash,
        "Add Binary script",
        dash,
        "Fail_count = 0",
        dash,
        "If TREG0 <> Selected IREG then Fail",
        "If TREG0 = Selected IREG then Fail",
        "If TREG0 > Selected IREG then Fail",
        "If TREG0 >= Selected IREG then Fail",
        "If TREG0 < Selected IREG then Fail", // 10
        "If TREG0 <= Selected IREG then Fail",
        dash,
        "If TREG0 <> TREG1 then Fail",
        "If TREG0 = TREG1 then Fail",
        "If TREG0 > TREG1 then Fail",
        "If TREG0 >= TREG1 then Fail",
        "If TREG0 < TREG1 then Fail",
        "If TREG0 <= TREG1 then Fail",
        dash,
        "If TREG0 <> TREG2 then Fail", // 20
        "If TREG0 = TREG2 then Fail",
        "If TREG0 > TREG2 then Fail",
        "If TREG0 >= TREG2 then Fail",
        "If TREG0 < TREG2 then Fail",
        "If TREG0 <= TREG2 then Fail",
        dash,
        "If TREG0 <> TREG3 then Fail",
        "If TREG0 = TREG3 then Fail",
        "If TREG0 > TREG3 then Fail",
        "If TREG0 >= TREG3 then Fail", // 30
        "If TREG0 < TREG3 then Fail",
        "If TREG0 <= TREG3 then Fail",
        dash,
        "If TREG1 <> Selected IREG then Fail",
        "If TREG1 = Selected IREG then Fail",
        "If TREG1 > Selected IREG then Fail",
        "If TREG1 >= Selected IREG then Fail",
        "If TREG1 < Selected IREG then Fail",
        "If TREG1 <= Selected IREG then Fail",
        dash, // 40
        "If TREG1 <> TREG2 then Fail",
        "If TREG1 = TREG2 then Fail",
        "If TREG1 > TREG2 then Fail",
        "If TREG1 >= TREG2 then Fail",
        "If TREG1 < TREG2 then Fail",
        "If TREG1 <= TREG2 then Fail",
        dash,
        "If TREG1 <> TREG3 then Fail",
        "If TREG1 = TREG3 then Fail",
        "If TREG1 > TREG3 then Fail", // 50
        "If TREG1 >= TREG3 then Fail",
        "If TREG1 < TREG3 then Fail",
        "If TREG1 <= TREG3 then Fail",
        dash,
        "If TREG2 <> Selected IREG then Fail",
        "If TREG2 = Selected IREG then Fail",
        "If TREG2 > Selected IREG then Fail",
        "If TREG2 >= Selected IREG then Fail",
        "If TREG2 < Selected IREG then Fail",
        "If TREG2 <= Selected IREG then Fail", // 60
        dash,
        "If TREG2 <> TREG3 then Fail",
        "If TREG2 = TREG3 then Fail",
        "If TREG2 > TREG3 then Fail",
        "If TREG2 >= TREG3 then Fail",
        "If TREG2 < TREG3 then Fail",
        "If TREG2 <= TREG3 then Fail",
        dash,
        "If TREG3 <> Selected IREG then Fail",
        "If TREG3 = Selected IREG then Fail", // 70
        "If TREG3 > Selected IREG then Fail",
        "If TREG3 >= Selected IREG then Fail",
        "If TREG3 < Selected IREG then Fail",
        "If TREG3 <= Selected IREG then Fail",
        dash,
        "While (Fail_count = 0)",
        "While (Fail_count < MREG)",
        "While (Fail_count <> MREG)",
        "While (TREG0 <> MREG)",
        "While (TREG0 <> TREG1)", // 80
        "While (TREG0 <> TREG2)",
        "While (TREG0 <> TREG3)",
        dash,
        "While (TREG1 <> MREG)",
        "While (TREG1 <> TREG0)",
        "While (TREG1 <> TREG2)",
        "While (TREG1 <> TREG3)",
        dash,
        "While (TREG2 <> MREG)",
        "While (TREG2 <> TREG0)", // 90
        "While (TREG2 <> TREG1)",
        "While (TREG2 <> TREG3)",
        dash,
        "While (TREG3 <> MREG)",
        "While (TREG3 <> TREG0)",
        "While (TREG3 <> TREG1)",
        "While (TREG3 <> TREG2)",
        dash,
        "If_True_then_Execute_Below",
        "If_False_then_Execute_Below", // 100
        "Go_to_Label_line",
        dash,
        "Start_of_script / End_of_Script",
        dash,
        "Next_Val1_=_TREG0",
        "Next_Val1 = TREG0[31:24]",
        "Next_Val1 = TREG0[23:16]",
        "Next_Val1 = TREG0[15:8]",
        "Next_Val1 = TREG0[7:0]",
        "Next_Val1 = TREG1", // 110
        "Next_Val1 = TREG1[31:24]",
        "Next_Val1 = TREG1[23:16]",
        "Next_Val1 = TREG1[15:8]",
        "Next_Val1 = TREG1[7:0]",
        "Next_Val1 = TREG2",
        "Next_Val1 = TREG2[31:24]",
        "Next_Val1 = TREG2[23:16]",
        "Next_Val1 = TREG2[15:8]",
        "Next_Val1 = TREG2[7:0]",
        "Next_Val1 = TREG3", // 120
        "Next_Val1 = TREG3[31:24]",
        "Next_Val1 = TREG3[23:16]",
        "Next_Val1 = TREG3[15:8]",
        "Next_Val1 = TREG3[7:0]",
        "Next_Val1 = MREG",
        "Next_Val1 = MREG[31:24]",
        "Next_Val1 = MREG[23:16]",
        "Next_Val1 = MREG[15:8]",
        "Next_Val1 = MREG[7:0]",
        dash, // 130
        "If TREG0 <> previous Val1 then Fail",
        "If TREG0 = previous Val1 then Fail",
        "If TREG0 > previous Val1 then Fail",
        "If TREG0 >= previous Val1 then Fail",
        "If TREG0 < previous Val1 then Fail",
        "If TREG0 <= previous Val1 then Fail",
        "If TREG1 <> previous Val1 then Fail",
        "If TREG1 = previous Val1 then Fail",
        "If TREG1 > previous Val1 then Fail",
        "If TREG1 >= previous Val1 then Fail", // 140
        "If TREG1 < previous Val1 then Fail",
        "If TREG1 <= previous Val1 then Fail",
        "If TREG2 <> previous Val1 then Fail",
        "If TREG2 = previous Val1 then Fail",
        "If TREG2 > previous Val1 then Fail",
        "If TREG2 >= previous Val1 then Fail",
        "If TREG2 < previous Val1 then Fail",
        "If TREG2 <= previous Val1 then Fail",
        "If TREG3 <> previous Val1 then Fail",
        "If TREG3 = previous Val1 then Fail", // 150
        "If TREG3 > previous Val1 then Fail",
        "If TREG3 >= previous Val1 then Fail",
        "If TREG3 < previous Val1 then Fail",
        "If TREG3 <= previous Val1 then Fail",
        dash,
        "Remove selected command",
    };
    return items;
}

std::vector<kit::DesignRecord> scriptMenuRecords()
{
    const std::string dash(27, '-');
    // Only indexes 2, 4 and 10 act; the empty items and dash lines only bring the menu back to 0.
    const std::vector<std::string> scriptFileItems = {
        "Select : ReLabel / SAVE / Remove script",
        dash,
        "ReLabel script",
        dash,
        "ReLabel and SAVE script",
        dash,
        "",
        dash,
        "",
        dash,
        " Remove all script",
    };
    return {
        {"PopupMenu65", Kind::PopupMenu, OnWindow, 0, 868, 535, 271, 22, joinItems(commandMenuItems(), true),
         "", "Change", 155},
        {"PopupMenu75", Kind::PopupMenu, OnWindow, 0, 868, 626, 271, 22, joinItems(scriptFileItems, false),
         "", "Change", 150},
        {"PushButton17", Kind::PushButton, OnWindow, 0, 710, 626, 102, 22, "Load Script", "Bold=true",
         "Action", 156},
    };
}

} // namespace ui::script_design
