/*
 * Builds the script command names for pin and port control states, and turns a name back into the
 * control and value it stands for. The forward functions join a table's text with a suffix;
 * buildCommands runs those same functions over every pin, port and popup row, and find looks names
 * up in a hash made from that list, so both directions share one spelling. Action buttons and the
 * port clear selector keep tables of their own outside that list, so find does not know their
 * names. The lists and the hash are built on first use and stay unchanged afterwards.
 */
#include "peripherals/pio/PioVocabulary.h"

#include "peripherals/pio/PinRowTable.h"
#include "peripherals/pio/PortTable.h"
#include "ui/main_window/PioPage.h"

#include <QHash>

#include <array>

namespace peripherals::pio {

namespace {

// Popup row order: the index is what the port I/O Execute encodes, so the order is wire data.
const std::array<const char*, PioVocabulary::DirectionCount> DirectionSuffixes = {
    "_is_In_P_up", "_is_In", "_is_Out_L", "_is_Out_H", "_is_Out_X"};

// The two spellings differ in the case of the S, so a caption can never be used as a command or
// the reverse.
struct Unit
{
    const char* caption; // as the popup shows it
    const char* command; // as the script spells it
};
const Unit Micro = {"[uS]", "[us]"};
const Unit Milli = {"[mS]", "[ms]"};

// The number alone does not identify a row: 1 stands in row 2 with Micro and again in row 13 with
// Milli.
struct SettlingTime
{
    int value;
    const Unit* unit;
};
// Rows 1 to 27 of the settling popups; the row is the code the board receives.
const std::array<SettlingTime, PioVocabulary::SettlingCount - 1> SettlingTimes = {{
    {0, &Micro},   {1, &Micro},   {10, &Micro},  {20, &Micro},  {40, &Micro},  {60, &Micro},  {80, &Micro},
    {100, &Micro}, {200, &Micro}, {400, &Micro}, {600, &Micro}, {800, &Micro}, {1, &Milli},   {2, &Milli},
    {4, &Milli},   {6, &Milli},   {8, &Milli},   {10, &Milli},  {20, &Milli},  {40, &Milli},  {60, &Milli},
    {80, &Milli},  {100, &Milli}, {200, &Milli}, {400, &Milli}, {600, &Milli}, {800, &Milli},
}};

// Row 0 is the prompt and has no time, so row k reads element k - 1: row 13 reads element 12, 1
// ms. Row 0 and anything outside 1..27 give nullptr, which callers must test.
const SettlingTime* settlingTime(int index)
{
    if (index < 1 || index >= PioVocabulary::SettlingCount)
        return nullptr;
    return &SettlingTimes[std::size_t(index - 1)];
}

// Selector rows in popup order: the position is the row a replay sets.
const std::array<const char*, PioVocabulary::SelectorCount> SelectorCommands = {
    "Select_CLR_port", "Select_CLR_PORTB", "Select_CLR_PORTC", "Select_CLR_PORTD", "Select_CLR_All_port"};

// Shared by the buttons() table and the single-name functions below, so the name recorded and the
// name tested in a replay are the same text.
const char* const SetInterrupt = "Set_Interrupt_PIN";
const char* const ClearCheck = "CLR_port_check_button";
const char* const ClearValue = "CLR_value_button";
const char* const Execute = "PIO_set_execute";

QString onOff(const PinRow& pin, const char* what, bool on)
{
    return QLatin1String(pin.name) + QLatin1String(what) + QLatin1String(on ? "_on" : "_off");
}

// Loops only over valid rows, so no empty command enters the list. Each target takes its slot from
// the pin's or port's own index, not from the loop position.
QList<PioCommand> buildCommands()
{
    QList<PioCommand> out;
    const auto& pins = PinRowTable::rows();
    for (const PinRow& pin : pins)
        for (const bool on : {true, false})
            out.append({PioVocabulary::editCommand(pin, on), {PioTarget::EditBox, on ? 1 : 0, pin.index}});
    for (const PinRow& pin : pins)
        for (int k = 0; k < PioVocabulary::DirectionCount; ++k)
            out.append({PioVocabulary::directionCommand(pin, k), {PioTarget::Direction, k, pin.index}});
    // Row 0 is included: the bare stem maps to value 0, so a replay can put the popup back on its
    // prompt.
    for (const PioPort& port : PortTable::ports())
        for (int k = 0; k < PioVocabulary::SettlingCount; ++k)
            out.append({PioVocabulary::settlingCommand(port, k), {PioTarget::Settling, k, port.index}});
    // PB7's and PB6's boxes too: a recorded click that replayed as nothing would drop the pin from
    // the interrupt set-up.
    for (const PinRow& pin : pins)
        for (const bool on : {true, false})
            out.append(
                {PioVocabulary::interruptCommand(pin, on), {PioTarget::InterruptBox, on ? 1 : 0, pin.index}});
    return out;
}

} // namespace

QString PioVocabulary::group()
{
    return QStringLiteral("PIO_panel_and_Push_0");
}

QString PioVocabulary::editCommand(const PinRow& pin, bool on)
{
    return onOff(pin, "_EDIT", on);
}

QString PioVocabulary::interruptCommand(const PinRow& pin, bool on)
{
    return onOff(pin, "_INT", on);
}

// The range test comes before the cast, since -1 as a size_t would index far outside the array.
QString PioVocabulary::directionCommand(const PinRow& pin, int index)
{
    if (index < 0 || index >= DirectionCount)
        return QString();
    return QLatin1String(pin.name) + QLatin1String(DirectionSuffixes[std::size_t(index)]);
}

// Row 14 of port B gives "Settring_time_PB_is_2[ms]". Row 0 must be handled before the lookup,
// because settlingTime answers nullptr for it too and the prompt would then record nothing.
QString PioVocabulary::settlingCommand(const PioPort& port, int index)
{
    const QString stem = QLatin1String(port.settlingStem);
    if (index == 0)
        return stem;
    const SettlingTime* t = settlingTime(index);
    if (!t)
        return QString();
    return stem + QStringLiteral("_is_") + QString::number(t->value) + QLatin1String(t->unit->command);
}

// Uses the same rows as settlingCommand with the popup's unit text: row 14 reads "2[mS]".
QString PioVocabulary::settlingCaption(int index)
{
    if (index == 0)
        return QStringLiteral("Int. Settring time");
    const SettlingTime* t = settlingTime(index);
    if (!t)
        return QString();
    return QString::number(t->value) + QLatin1String(t->unit->caption);
}

const QList<PioCommand>& PioVocabulary::commands()
{
    static const QList<PioCommand> all = buildCommands();
    return all;
}

// Matches the whole text, case included. The pointer leads into the static hash, so it stays valid
// and the caller must not delete it. If two commands ever had the same name, the later one in
// commands() would replace the earlier.
const PioTarget* PioVocabulary::find(const QString& command)
{
    static const QHash<QString, PioTarget> byName = [] {
        QHash<QString, PioTarget> h;
        for (const PioCommand& c : commands())
            h.insert(c.command, c.target);
        return h;
    }();
    const auto it = byName.constFind(command);
    return it == byName.constEnd() ? nullptr : &it.value();
}

// Differs from group() only in its last digit, so that digit separates rows that press a button
// from rows that only set a control.
QString PioVocabulary::actionGroup()
{
    return QStringLiteral("PIO_panel_and_Push_1");
}

// Holds member pointers instead of buttons, so the table needs no page to exist; the caller
// applies an entry to the page it has.
const QList<PioButton>& PioVocabulary::buttons()
{
    static const QList<PioButton> all = {
        {SetInterrupt, &ui::PioPage::setInterrupt},
        {ClearCheck, &ui::PioPage::clearChecks},
        {ClearValue, &ui::PioPage::clearValues},
        {Execute, &ui::PioPage::execute},
    };
    return all;
}

QString PioVocabulary::setInterruptCommand()
{
    return QLatin1String(SetInterrupt);
}

QString PioVocabulary::clearCheckCommand()
{
    return QLatin1String(ClearCheck);
}

QString PioVocabulary::clearValueCommand()
{
    return QLatin1String(ClearValue);
}

QString PioVocabulary::executeCommand()
{
    return QLatin1String(Execute);
}

QString PioVocabulary::selectorCommand(int index)
{
    if (index < 0 || index >= SelectorCount)
        return QString();
    return QLatin1String(SelectorCommands[std::size_t(index)]);
}

// The inverse of selectorCommand: "Select_CLR_PORTC" gives 2. Case counts, as "port" and "PORTB"
// style names stand side by side in the table.
int PioVocabulary::selectorIndex(const QString& command)
{
    for (int k = 0; k < SelectorCount; ++k)
        if (command == QLatin1String(SelectorCommands[std::size_t(k)]))
            return k;
    return -1;
}

} // namespace peripherals::pio
