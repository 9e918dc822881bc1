#include "peripherals/lcd/LcdCommands.h"

#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "peripherals/lcd/LcdCursor.h"
#include "ui/main_window/WindowPages.h"

namespace peripherals::lcd {

namespace {

using M = LcdCommands::Move;
using G = LcdCommands::Group;
using S = LcdCommands::SendsIn;
using R = LcdCommands::Request;

} // namespace

QString LcdCommands::pushGroup()
{
    return QStringLiteral("LCD_panel_and_Push_1");
}
QString LcdCommands::noPushGroup()
{
    return QStringLiteral("LCD_panel_and_Push_0");
}

const QList<LcdCommands::Sender>& LcdCommands::senders()
{
    static const QList<Sender> t = {
        {"PushButton34_Action", &ui::LcdPage::home, M::Home, "Set_Cursor_to_home", G::ByEditMode,
         S::SetImmediately, true, R::CursorAddress, false},
        {"PushButton35_Action", &ui::LcdPage::up, M::Up, "Shift_Cursor_to_up", G::ByEditMode,
         S::SetImmediately, true, R::CursorAddress, true},
        {"PushButton36_Action", &ui::LcdPage::down, M::Down, "Shift_Cursor_to_down", G::ByEditMode,
         S::SetImmediately, true, R::CursorAddress, false},
        {"PushButton37_Action", &ui::LcdPage::left, M::Left, "Shift_Cursor_to_left", G::ByEditMode,
         S::SetImmediately, true, R::CursorAddress, false},
        {"PushButton38_Action", &ui::LcdPage::right, M::Right, "Shift_Cursor_to_right", G::ByEditMode,
         S::SetImmediately, true, R::CursorAddress, true},
        // Set char. always waits for its reply, whatever the edit mode.
        {"PushButton39_Action", &ui::LcdPage::setChar, M::Advance, "Set_Char_to_current_cursor",
         G::AlwaysPush, S::AnyMode, true, R::Characters, false},
        // Set cursor writes where the cursor buttons left it; the row holds no position.
        {"PushButton44_Action", &ui::LcdPage::setCursor, M::None, "Set_Cursor_to_current_XY", G::AlwaysPush,
         S::MoveThenSet, false, R::CursorAddress, true},
    };
    return t;
}

const LcdCommands::Sender* LcdCommands::sender(const QString& command)
{
    for (const Sender& s : senders())
        if (command == QLatin1String(s.command))
            return &s;
    return nullptr;
}

const QList<LcdCommands::Choice>& LcdCommands::typeChoices()
{
    // The title row shows the full grid and records, but writes nothing.
    static const QList<Choice> t = {
        {"Select_LCD_setting", ""},
        {"LCD_is_16x2", "4001"},
        {"LCD_is_20x4", "4002"},
    };
    return t;
}

const QList<LcdCommands::Choice>& LcdCommands::cursorChoices()
{
    // Row 3 reads "Cursor off" like row 1 but is the blink-off choice; the title row writes 00
    // into 0xFF.
    static const QList<Choice> t = {
        {"Select_cursor_condition", "FF00"}, {"lcd_cursor_off", "4301"},      {"lcd_cursor_on", "4401"},
        {"lcd_cursor_blink_off", "4501"},    {"lcd_cursor_blink_on", "4601"},
    };
    return t;
}

QStringList LcdCommands::editModeCommands()
{
    return {QStringLiteral("Select_Cursor_edit_mode"), QStringLiteral("Edit_mode_is_Set_immediately"),
            QStringLiteral("Edit_mode_is_Move_then_Set")};
}

QString LcdCommands::loadCommand()
{
    return QStringLiteral("Load_Char_to_LCD_ListBox");
}
QString LcdCommands::selectCommand()
{
    return QStringLiteral("Select_LCD_Char_from_List");
}

QList<script::replay::ReplayAction> LcdCommands::pushReplays()
{
    using script::replay::memberOf;
    using script::replay::ReplayAction;
    using ui::WindowPages;
    QList<ReplayAction> t;
    for (int i = 0; i < typeChoices().size(); ++i)
        t.append({QLatin1String(typeChoices()[i].command), ReplayAction::Choose,
                  memberOf(&WindowPages::lcd, &ui::LcdPage::type), i});
    for (int i = 0; i < cursorChoices().size(); ++i)
        t.append({QLatin1String(cursorChoices()[i].command), ReplayAction::Choose,
                  memberOf(&WindowPages::lcd, &ui::LcdPage::cursorSetting), i});
    // The buttons in the order the replayer has always tested them.
    for (const char* command :
         {"Set_Cursor_to_current_XY", "Set_Char_to_current_cursor", "Shift_Cursor_to_left",
          "Shift_Cursor_to_up", "Shift_Cursor_to_right", "Shift_Cursor_to_down", "Set_Cursor_to_home"})
        t.append({QLatin1String(command), ReplayAction::Press,
                  memberOf(&WindowPages::lcd, sender(QLatin1String(command))->control)});
    return t;
}

} // namespace peripherals::lcd
