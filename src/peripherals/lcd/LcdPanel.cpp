#include "peripherals/lcd/LcdPanel.h"

#include "shared/AppContext.h"
#include "kit/RadioButton.h"
#include "shared/HandlerBinding.h"
#include "kit/HandlerTable.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "peripherals/PairWrite.h"
#include "peripherals/SlaveCheck.h"
#include "peripherals/lcd/CharacterList.h"
#include "peripherals/lcd/CharacterStream.h"
#include "peripherals/lcd/LcdCursor.h"
#include "peripherals/lcd/LcdGrid.h"
#include "ui/main_window/WindowPages.h"
#include "script/record/Recorder.h"
#include "transport/SendOperation.h"
#include "transport/TransportTexts.h"
#include "shared/UserMessage.h"

namespace peripherals::lcd {

namespace {

using Sender = LcdCommands::Sender;

const char* const CursorRegister = "49";

LcdCursor::Position moved(const shared::AppContext& c, LcdCommands::Move move, LcdCursor::Position p,
                          LcdCursor::Bounds b)
{
    switch (move) {
    case LcdCommands::Move::None:
        return p;
    case LcdCommands::Move::Home:
        return LcdCursor::home();
    case LcdCommands::Move::Up:
        return LcdCursor::up(p);
    case LcdCommands::Move::Down:
        return LcdCursor::down(p, b);
    case LcdCommands::Move::Left:
        return LcdCursor::left(p, b);
    case LcdCommands::Move::Right:
        return LcdCursor::right(p, b);
    case LcdCommands::Move::Advance:
        return LcdCursor::advance(p, b, c.m.Char_Len);
    }
    return p;
}

bool sendsIn(LcdCommands::SendsIn when, int mode)
{
    switch (when) {
    case LcdCommands::SendsIn::SetImmediately:
        return mode == LcdPanel::SetImmediately;
    case LcdCommands::SendsIn::MoveThenSet:
        return mode == LcdPanel::MoveThenSet;
    case LcdCommands::SendsIn::AnyMode:
        return true;
    }
    return false;
}

QString groupOf(LcdCommands::Group group, int mode)
{
    if (group == LcdCommands::Group::ByEditMode && mode != LcdPanel::SetImmediately)
        return LcdCommands::noPushGroup();
    return LcdCommands::pushGroup();
}

// Recorded before the check, marked only after it: a refused write keeps its row, and the next row
// counts its ticks from the action before it.
bool recordAndCheck(shared::AppContext& c, bool recordable, const QString& command, const QString& group)
{
    if (recordable && script::record::Recorder::isOn(c))
        script::record::Recorder::record(c, {command, QString(), group});
    if (!peripherals::SlaveCheck::passes(c)) {
        c.play.noteRefusal();
        return false;
    }
    script::record::Recorder::tickMark(c);
    return true;
}

// A choice that would write is refused first while a reply is owed, the grid left as it was.
bool refusedChoice(shared::AppContext& c, kit::PopupMenu& popup, const QList<LcdCommands::Choice>& choices)
{
    const int index = popup.listIndex();
    const bool writes = popup.enabled() && index >= 0 && index < choices.size() && *choices[index].pair;
    return writes && transport::SendOperation::refusedChoice(c, popup);
}

// The popups that write one register pair: the item's command, and its pair when it has one.
void choiceSender(shared::AppContext& c, const kit::PopupMenu& popup,
                  const QList<LcdCommands::Choice>& choices)
{
    const int index = popup.listIndex();
    if (index < 0 || index >= choices.size())
        return;
    const LcdCommands::Choice& choice = choices[index];
    const bool slaveRole = c.pages->mcu.slaveRole->value();
    if (!recordAndCheck(c, popup.enabled(), QLatin1String(choice.command), LcdCommands::pushGroup()))
        return;
    const QString pair = QLatin1String(choice.pair);
    if (!popup.enabled() || pair.isEmpty())
        return;
    peripherals::PairWrite::send(
        c, peripherals::PairWrite::request(slaveRole, peripherals::PairWrite::packetDigit(c), {pair}));
}

void doNothing(shared::AppContext&) {}

} // namespace

int LcdPanel::editMode(const shared::AppContext& c)
{
    return c.pages->lcd.editMode->listIndex();
}

void LcdPanel::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    for (const Sender& s : LcdCommands::senders()) {
        const Sender* sender = &s;
        table.add(QLatin1String(s.handler), [&context, sender](kit::Control&, const kit::EventArgs&) {
            press(context, *sender);
            return false;
        });
    }
    shared::bindPlain(table, context, "PopupMenu49_Change", &typeChanged);
    shared::bindPlain(table, context, "PopupMenu59_Change", &cursorChanged);
    shared::bindPlain(table, context, "PopupMenu62_Change", &editModeChanged);
    // The home cell and the read-outs are read-only; their keys take the field's ordinary course.
    for (const char* name : {"TextField82_KeyDown", "TextField180_KeyDown", "TextField181_KeyDown"})
        shared::bindPlain(table, context, name, &doNothing);
    CharacterList::bind(table, context);
}

void LcdPanel::press(shared::AppContext& c, const Sender& s)
{
    // Refused before the cursor moves: a press that would write leaves nothing changed.
    if (sendsIn(s.sends, editMode(c)) && transport::SendOperation::refusedPress(c))
        return;
    auto& m = c.m;
    const LcdCursor::Bounds bounds = LcdCursor::bounds(c.pages->lcd.type->listIndex());
    const LcdCursor::Position p = moved(c, s.move, {m.LCD_cursor_X, m.LCD_cursor_Y}, bounds);
    m.LCD_cursor_X = p.x;
    m.LCD_cursor_Y = p.y;
    if (s.redraw)
        LcdGrid::redraw(c);

    const bool slaveRole = c.pages->mcu.slaveRole->value();
    const QString address = LcdCursor::addressText(p);
    if (s.request == LcdCommands::Request::CursorAddress && s.keepsAddress)
        m.Temp_xy_location_str = address;

    const int mode = editMode(c);
    const bool enabled = (c.pages->lcd.*s.control)->enabled();
    if (!recordAndCheck(c, enabled, QLatin1String(s.command), groupOf(s.group, mode)))
        return;
    if (!sendsIn(s.sends, mode))
        return;

    const QString digit = peripherals::PairWrite::packetDigit(c);
    if (s.request == LcdCommands::Request::Characters) {
        peripherals::PairWrite::send(c, CharacterStream::request(slaveRole, digit, m.Temp_LCD_4C_stream));
        return;
    }
    // The cursor register takes one byte: an address of three digits or more (a row left far
    // below the display) is refused as Send refuses a request it cannot frame.
    if (!LcdCursor::addressFits(p)) {
        c.play.noteRefusal();
        shared::showMessage(c, transport::TransportTexts::cannotSendMessage());
        return;
    }
    peripherals::PairWrite::send(
        c, peripherals::PairWrite::request(slaveRole, digit, {QLatin1String(CursorRegister) + address}));
}

void LcdPanel::typeChanged(shared::AppContext& c)
{
    const auto& page = c.pages->lcd;
    if (refusedChoice(c, *page.type, LcdCommands::typeChoices()))
        return;
    LcdGrid::applyType(c, page.type->listIndex());
    choiceSender(c, *page.type, LcdCommands::typeChoices());
}

void LcdPanel::cursorChanged(shared::AppContext& c)
{
    auto& popup = *c.pages->lcd.cursorSetting;
    if (refusedChoice(c, popup, LcdCommands::cursorChoices()))
        return;
    choiceSender(c, popup, LcdCommands::cursorChoices());
}

void LcdPanel::editModeChanged(shared::AppContext& c)
{
    const auto& page = c.pages->lcd;
    const auto& popup = *page.editMode;
    const int index = popup.listIndex();
    page.setCursor->setEnabled(index != SetImmediately);
    const QStringList commands = LcdCommands::editModeCommands();
    if (popup.enabled() && script::record::Recorder::isOn(c) && index >= 0 && index < commands.size())
        script::record::Recorder::record(
            c, {commands[index], QString::number(index), LcdCommands::noPushGroup()});
    script::record::Recorder::tickMark(c);
}

} // namespace peripherals::lcd
