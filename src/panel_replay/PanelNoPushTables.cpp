#include "panel_replay/PanelNoPushTables.h"

#include "kit/CheckBox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "shared/AppContext.h"
#include "kit/Listbox.h"
#include "kit/Slider.h"
#include "kit/TextField.h"
#include "peripherals/adc/AdcCommandTable.h"
#include "peripherals/adc/AdcEntry.h"
#include "ui/main_window/WindowPages.h"
#include "peripherals/lcd/CharacterList.h"
#include "peripherals/lcd/CharacterStream.h"
#include "peripherals/lcd/LcdCommands.h"
#include "peripherals/motor/MotorCommands.h"
#include "peripherals/motor/MotorPanel.h"
#include "peripherals/pio/PioVocabulary.h"
#include "peripherals/spi_i2c/SlaveAddressEntry.h"
#include "peripherals/spi_i2c/SpiCommandTable.h"
#include "script/TextNumber.h"
#include "script/record/Recorder.h"
#include "panel_replay/NoPushTables.h"
#include "script/replay/ReplayControl.h"
#include "shared/UserMessage.h"
#include "transport/PacketArea.h"

namespace script::replay {

namespace {

using peripherals::pio::PioTarget;
using peripherals::pio::PioVocabulary;

// A text field whose replay differs from the panel's default one: its own entry check, or a body
// that also carries the value on as the field's Return does.
struct FieldRule
{
    const char* command; // the field's row
    ReplayAction::Entry entry;
    ReplayAction::Refusal refusal;
    ReplayAction::BodyFn body;
};

// The sampling cycle is what Execute sends, so the row sets it through the slider as the field's
// Return does; the slider's handler then writes the cycle back into the field and the rate label.
// The slider runs its handler even where it stands, so the field never keeps an uncorrected text.
ReplayOutcome samplingCycle(shared::AppContext& c, const ReplayAction&, const ReplayControl& field,
                            const QString& val1)
{
    field.as<kit::TextField>().setText(val1);
    c.pages->adc.cycleSlider->setValue(peripherals::adc::AdcEntry::sliderFor(val1),
                                                          kit::Fire::Always);
    return ReplayOutcome::Done;
}

// One setting of a panel's command table as a replay: a radio is selected, a popup set to its
// index (each running its handler on a real change, as the user's choice does), a field takes
// the row's value through its entry (`fallback` unless a rule names the field).
ReplayAction fromPanel(const record::PanelCommand& p, const QList<FieldRule>& rules, ReplayAction::Entry fallback)
{
    const QString command = QLatin1String(p.command);
    switch (p.kind) {
    case record::PanelCommand::Radio:
        return {command, ReplayAction::RadioOn, p.member};
    case record::PanelCommand::Popup:
        return {command, ReplayAction::Select, p.member, p.index};
    case record::PanelCommand::Field:
        break;
    }
    for (const FieldRule& r : rules)
        if (qstrcmp(r.command, p.command) == 0) {
            const auto kind = r.body ? ReplayAction::Body : ReplayAction::EnterText;
            ReplayAction a{command, kind,   p.member, 0, ReplayAction::Match::Whole,
                           r.entry, r.body, r.refusal};
            a.controlAs = ReplayAction::EnterText; // a body's field
            return a;
        }
    return {command, ReplayAction::EnterText, p.member, 0, ReplayAction::Match::Whole, fallback};
}

QList<ReplayAction> fromPanel(const QList<record::PanelCommand>& table, const QList<FieldRule>& rules,
                              ReplayAction::Entry fallback)
{
    QList<ReplayAction> t;
    for (const record::PanelCommand& p : table)
        t.append(fromPanel(p, rules, fallback));
    return t;
}

// The pin's box or popup a command stands for, or the port's settling popup.
ReplayAction::ControlOf pinControl(const PioTarget& target)
{
    const std::size_t slot = target.slot;
    switch (target.family) {
    case PioTarget::EditBox:
        return [slot](const ui::WindowPages& p) { return p.pio.pins[slot].edit; };
    case PioTarget::Direction:
        return [slot](const ui::WindowPages& p) { return p.pio.pins[slot].direction; };
    case PioTarget::InterruptBox:
        return [slot](const ui::WindowPages& p) { return p.pio.pins[slot].interrupt; };
    case PioTarget::Settling:
        break;
    }
    return [slot](const ui::WindowPages& p) { return p.pio.settling[slot]; };
}

// A pin's box is ticked or cleared, a direction or settling popup set to its row; the port clear
// selector last.
QList<ReplayAction> buildPio()
{
    QList<ReplayAction> t;
    for (const auto& c : PioVocabulary::commands()) {
        const PioTarget& target = c.target;
        const bool box = target.family == PioTarget::EditBox || target.family == PioTarget::InterruptBox;
        const auto kind = !box                ? ReplayAction::Select
                          : target.value == 1 ? ReplayAction::Tick
                                              : ReplayAction::Untick;
        t.append({c.command, kind, pinControl(target), target.value});
    }
    for (int index = 0; index < PioVocabulary::SelectorCount; ++index)
        t.append({PioVocabulary::selectorCommand(index), ReplayAction::Select,
                  memberOf(&ui::WindowPages::pio, &ui::PioPage::clearPort), index});
    return t;
}

using peripherals::lcd::LcdCommands;
using peripherals::motor::FieldCommand;
using peripherals::motor::MotorCommands;

// A compare value goes in as recorded, without the 0 and "-" corrections of the field's Return (a
// recorded 0 reaches the slider's end, as "Set !" records it), then through the slider, held within
// its range; the step count field, which has no slider, takes the text alone. Member: the field.
ReplayOutcome motorField(shared::AppContext& c, const ReplayAction& a, const ReplayControl&,
                         const QString& val1)
{
    peripherals::motor::MotorPanel::restoreCompare(c, MotorCommands::field(FieldCommand::Which(a.index)),
                                                   val1, kit::Fire::Always);
    return ReplayOutcome::Done;
}

// Every popup row, box state, radio and field the page records, from the page's command tables.
QList<ReplayAction> buildPwm()
{
    QList<ReplayAction> t;
    for (const auto* popup :
         {&MotorCommands::motorChoice(), &MotorCommands::microStep(), &MotorCommands::divider()})
        for (int row = 0; row < int(popup->rows.size()); ++row)
            t.append({QLatin1String(popup->rows[std::size_t(row)].command), ReplayAction::Select,
                      memberOf(&ui::WindowPages::motor, popup->control), row});
    for (const auto& s : MotorCommands::switches()) {
        // A radio records only its selection: its off command is empty.
        const bool box = *s.off != 0;
        const auto control =
            box ? memberOf(&ui::WindowPages::motor, s.box) : memberOf(&ui::WindowPages::motor, s.radio);
        t.append({QLatin1String(s.on), box ? ReplayAction::Tick : ReplayAction::RadioOn, control});
        if (box)
            t.append({QLatin1String(s.off), ReplayAction::Untick, control});
    }
    for (const FieldCommand& f : MotorCommands::fields())
        t.append({QLatin1String(f.command), ReplayAction::Body, nullptr, int(f.which),
                  ReplayAction::Match::Whole, nullptr, &motorField});
    return t;
}

// A character-list row named by Val1 becomes the chosen entry as a click on it does, and the TX
// field shows its stream when the stream fits one request. A row the list does not have (the list
// file changed since the recording, or a negative number) is reported and chooses nothing; the
// play goes on.
ReplayOutcome characterRow(shared::AppContext& c, const ReplayAction&, const ReplayControl&,
                           const QString& val1)
{
    using peripherals::lcd::CharacterList;
    const int row = TextNumber::truncated(val1);
    auto& m = c.m;
    m.EXECUTION_ENABLE = 1;
    if (CharacterList::takeEntry(c, row)) {
        c.pages->lcd.characters->setListIndex(row, kit::Fire::Never);
        if (m.Char_Len < peripherals::lcd::CharacterStream::FilledPairs)
            c.packetArea().tx->setText(m.Temp_LCD_4C_stream);
    } else {
        m.Selected_LCD_Line = row;
        shared::showMessage(c, CharacterList::badRowMessage());
    }
    // Stepping, or running to a break, stops after a row that follows a break mark.
    const int current = m.EXECUTING_LIST_LINE;
    const auto& list = *c.pages->script.scriptList;
    if ((m.Auto_Play_Mode == 1 || m.Auto_Play_Mode == 2) && current >= 1 && current - 1 < list.listCount() &&
        list.cell(current - 1, record::Break) == QLatin1String("ON"))
        m.EXECUTION_ENABLE = 0;
    return ReplayOutcome::Done;
}

// The cursor moves recorded while the edit mode sends nothing (in "Set immediately" a move sends
// its address and the reply moves the play on), the edit mode by the index its name stands for,
// the character-list row, and "Load char.".
QList<ReplayAction> buildLcd()
{
    QList<ReplayAction> t;
    for (const LcdCommands::Sender& s : LcdCommands::senders())
        if (s.group == LcdCommands::Group::ByEditMode)
            t.append(
                {QLatin1String(s.command), ReplayAction::Press, memberOf(&ui::WindowPages::lcd, s.control)});
    const QStringList modes = LcdCommands::editModeCommands();
    for (int index = 0; index < modes.size(); ++index)
        t.append({modes[index], ReplayAction::Select, memberOf(&ui::WindowPages::lcd, &ui::LcdPage::editMode),
                  index});
    t.append({LcdCommands::selectCommand(), ReplayAction::Body, nullptr, 0, ReplayAction::Match::Whole,
              nullptr, &characterRow});
    t.append({LcdCommands::loadCommand(), ReplayAction::Press,
              memberOf(&ui::WindowPages::lcd, &ui::LcdPage::loadCharacters)});
    return t;
}

} // namespace

std::optional<QString> PanelNoPushTables::i2cAddress(const QString& val1)
{
    const auto r = peripherals::spi_i2c::SlaveAddressEntry::check(val1);
    if (!r.accepted || !r.messages.isEmpty())
        return std::nullopt;
    return r.text;
}

QStringList PanelNoPushTables::i2cAddressMessages(const QString& val1)
{
    return peripherals::spi_i2c::SlaveAddressEntry::check(val1).messages;
}

const QList<ReplayAction>& PanelNoPushTables::pio()
{
    static const QList<ReplayAction> t = buildPio();
    return t;
}

const QList<ReplayAction>& PanelNoPushTables::spi()
{
    // The data bytes take the two-hex-digit entry of every byte field.
    static const QList<ReplayAction> t = fromPanel(peripherals::spi_i2c::SpiCommandTable::settings(),
                                                   {{"Set_I2C_slave_address", &PanelNoPushTables::i2cAddress,
                                                     &PanelNoPushTables::i2cAddressMessages, nullptr}},
                                                   &NoPushTables::hexByte);
    return t;
}

const QList<ReplayAction>& PanelNoPushTables::adc()
{
    // The burst count and the reference voltage are written as recorded: their entries never
    // refuse, and Execute limits the burst count itself.
    static const QList<ReplayAction> t =
        fromPanel(peripherals::adc::AdcCommandTable::settings(),
                  {{"OCR0A_for_ADC_set", nullptr, nullptr, &samplingCycle}}, &PanelNoPushTables::unchanged);
    return t;
}

const QList<ReplayAction>& PanelNoPushTables::pwm()
{
    static const QList<ReplayAction> t = buildPwm();
    return t;
}

const QList<ReplayAction>& PanelNoPushTables::lcd()
{
    static const QList<ReplayAction> t = buildLcd();
    return t;
}

} // namespace script::replay
