#include "panel_replay/NoPushTables.h"

#include "kit/CheckBox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TabPanel.h"
#include "shared/AppContext.h"
#include "shared/FieldEntries.h"
#include "mcu/TabCommands.h"
#include "kit/TextField.h"
#include "script/record/McuCommands.h"
#include "mcu/McuRoles.h"
#include "registers/AddressMap.h"
#include "registers/HexByteEntry.h"
#include "registers/RegisterAccess.h"
#include "registers/RegisterRowTable.h"
#include "registers/RegisterRows.h"
#include "registers/TempRegisterControls.h"
#include "ui/main_window/WindowPages.h"
#include "registers/TempRegisterTable.h"
#include "registers/TempRegisters.h"
#include "script/TextNumber.h"
#include "script/play/PlaySettings.h"
#include "script/play/PlaySwitches.h"
#include "script/replay/ReplayControl.h"

namespace script::replay {

namespace {

using registers::RegisterAccess;
using registers::RegisterRows;
using registers::TempRegister;
using registers::TempRegisterMath;
using registers::TempRegisters;
using registers::TempRegisterTable;
using Match = ReplayAction::Match;
using ui::WindowPages;

ReplayAction body(const QString& command, ReplayAction::BodyFn fn, int member, Match match = Match::Whole)
{
    return {command, ReplayAction::Body, nullptr, member, match, nullptr, fn};
}

ReplayAction press(const char* command, ReplayAction::ControlOf button)
{
    return {QLatin1String(command), ReplayAction::Press, std::move(button)};
}

// A press whose handler refused it (PlayMachine::noteRefusal) and said why: the play ends on the row.
ReplayOutcome pressUnlessRefused(shared::AppContext& c, const ReplayAction&, const ReplayControl& control,
                                 const QString&)
{
    c.play.takeRefusal();
    control.as<kit::PushButton>().push();
    return c.play.takeRefusal() ? ReplayOutcome::Refused : ReplayOutcome::Done;
}

QStringList toldAlready(const QString&)
{
    return {};
}

ReplayAction fromVal1(const QString& command, ReplayAction::ControlOf popup, Match match = Match::Whole)
{
    return {command, ReplayAction::ChooseFromVal1, std::move(popup), 0, match};
}

// A byte row: the byte field takes the byte as its entry would, then the decimal field shows the
// four bytes. Member: register * 4 + byte ([31:24] first).
ReplayOutcome byteSet(shared::AppContext& c, const ReplayAction& a, const ReplayControl&, const QString& val1)
{
    const TempRegister& reg = TempRegisterTable::reg(a.index / 4);
    const std::optional<QString> text = NoPushTables::hexByte(val1);
    if (!text)
        return ReplayOutcome::Refused;
    registers::controlsOf(c, reg).bytes[std::size_t(a.index % 4)]->setText(*text);
    TempRegisters::showByteValue(c, reg);
    return ReplayOutcome::Done;
}

// A shift or step row applies its arrow to the register as it stands; Val1 is not read. As at a
// pressed arrow, a text the user left typed in the register goes through its Return first: a
// refusal has shown its message and steps nothing, and the replayer ends the play on the row.
// Member: register * 4 + arrow (TempRegisterTable::arrowActions).
ReplayOutcome step(shared::AppContext& c, const ReplayAction& a, const ReplayControl&, const QString&)
{
    const TempRegister& reg = TempRegisterTable::reg(a.index / 4);
    if (!shared::FieldEntries::confirm(c, TempRegisters::enteredFields(c, reg)))
        return ReplayOutcome::Done;
    TempRegisters::applyStep(c, reg, TempRegisterTable::arrowActions()[std::size_t(a.index % 4)].op);
    return ReplayOutcome::Done;
}

// The value a decimal row sets: any text, wrapped to 32 bits and cut to the width, as its entry
// put it in the bytes, so that the row plays the same whatever the register held.
quint32 decimalValue(const shared::AppContext& c, const TempRegister& reg, const QString& val1)
{
    return TempRegisterMath::held(val1, TempRegisters::width(c, reg));
}

// A decimal row: the decimal field, the bytes within the width and the previous value all take
// the value. Without a width the bytes stay as they are. Member: register.
ReplayOutcome decimalSet(shared::AppContext& c, const ReplayAction& a, const ReplayControl&,
                         const QString& val1)
{
    const TempRegister& reg = TempRegisterTable::reg(a.index);
    const quint32 value = decimalValue(c, reg, val1);
    const QString text = QString::number(value);
    registers::controlsOf(c, reg).decimal->setText(text);
    TempRegisters::writeBytes(c, reg, TempRegisterMath::byteTexts(value, TempRegisters::width(c, reg)));
    if (reg.previous)
        c.m.*reg.previous = text;
    return ReplayOutcome::Done;
}

// A raw decimal field row ("TREG_0X_data_set"): only the decimal field changes.
ReplayOutcome rawDecimal(shared::AppContext& c, const ReplayAction& a, const ReplayControl&,
                         const QString& val1)
{
    const TempRegister& reg = TempRegisterTable::reg(a.index);
    registers::controlsOf(c, reg).decimal->setText(QString::number(decimalValue(c, reg, val1)));
    return ReplayOutcome::Done;
}

// MREG has no width of its own: its width rows are checked as a width and change nothing.
ReplayOutcome mregWidth(shared::AppContext&, const ReplayAction&, const ReplayControl&, const QString& val1)
{
    const int index = TextNumber::truncated(val1);
    return index >= 0 && index <= 3 ? ReplayOutcome::Done : ReplayOutcome::Unrecognised;
}

// An address row: the address as its field's entry leaves it, shown whatever the map box shows.
// Member: register row.
ReplayOutcome addressSet(shared::AppContext& c, const ReplayAction& a, const ReplayControl&,
                         const QString& val1)
{
    const std::optional<QString> address = NoPushTables::hexByte(val1);
    if (!address)
        return ReplayOutcome::Refused;
    registers::AddressMap::showAddress(c, registers::RegisterRowTable::row(a.index), *address);
    return ReplayOutcome::Done;
}

ReplayOutcome startRow(shared::AppContext& c, const ReplayAction&, const ReplayControl&, const QString& val1)
{
    c.pages->script.startRow->setText(val1);
    play::PlaySettings::applyStartRow(c);
    return ReplayOutcome::Done;
}

int arrowIndex(const char* ending)
{
    const auto& arrows = TempRegisterTable::arrowActions();
    for (std::size_t k = 0; k < arrows.size(); ++k)
        if (qstrcmp(arrows[k].ending, ending) == 0)
            return int(k);
    return 0;
}

QList<ReplayAction> byteRows(const TempRegister& reg)
{
    QList<ReplayAction> t;
    for (int byte = 0; byte < 4; ++byte)
        t.append(body(reg.byteCommand(byte), &byteSet, reg.index * 4 + byte));
    return t;
}

// The width rows of TREG0-TREG3 pick the index from Val1 alone; MREG's only check it.
QList<ReplayAction> widthRows(const TempRegister& reg)
{
    QList<ReplayAction> t;
    for (int w = 0; w < 4; ++w) {
        const QString command = *reg.widthCommand(w);
        const auto width = [r = std::size_t(reg.index)](const WindowPages& p) {
            return p.tempRegisters.regs[r].width;
        };
        t.append(reg.hasWidth() ? fromVal1(command, width) : body(command, &mregWidth, reg.index));
    }
    return t;
}

ReplayAction arrowRow(const TempRegister& reg, const char* ending)
{
    return body(reg.command(ending), &step, reg.index * 4 + arrowIndex(ending));
}

// Operation, destination and source rows: the name routes, Val1 picks the item.
QList<ReplayAction> choiceRows()
{
    using ui::TempRegisterArea;
    QList<ReplayAction> t;
    for (const char* stem : {"TREG0_=", "TREG1_=", "TREG2_=", "TREG3_=", "MREG_="})
        t.append(fromVal1(QLatin1String(stem),
                          memberOf(&WindowPages::tempRegisters, &TempRegisterArea::operation),
                          Match::Prefix));
    for (const char* stem : {"Destination_reg_is_", "Select_destination_"})
        t.append(fromVal1(QLatin1String(stem),
                          memberOf(&WindowPages::tempRegisters, &TempRegisterArea::destination),
                          Match::Prefix));
    for (const char* stem : {"Source_reg_is_", "Select_source_"})
        t.append(fromVal1(QLatin1String(stem),
                          memberOf(&WindowPages::tempRegisters, &TempRegisterArea::source), Match::Prefix));
    return t;
}

ReplayAction compareRow(int index)
{
    const auto* mode = TempRegisterTable::compareMode(index);
    const QString command = mode ? QLatin1String(mode->command) : TempRegisterTable::compareTitleCommand();
    return {command, ReplayAction::Select, memberOf(&WindowPages::registers, &ui::RegisterPage::compareMode),
            index};
}

QList<ReplayAction> accessRows()
{
    QList<ReplayAction> t;
    for (const auto& row : registers::RegisterRowTable::rows()) {
        const auto box = [r = std::size_t(row.index)](const WindowPages& p) {
            return p.registers.rows[r].select;
        };
        t.append({RegisterRows::command(row, "access_on"), ReplayAction::Tick, box});
        t.append({RegisterRows::command(row, "access_off"), ReplayAction::Untick, box});
    }
    return t;
}

QList<ReplayAction> valueRows()
{
    QList<ReplayAction> t;
    for (const auto& row : registers::RegisterRowTable::rows())
        t.append({RegisterRows::command(row, "data_set"), ReplayAction::EnterText,
                  [r = std::size_t(row.index)](const WindowPages& p) { return p.registers.rows[r].value; }, 0,
                  Match::Whole, &NoPushTables::hexByte});
    return t;
}

// Compare modes 0-4, the write/read choice and "CLR value", in the order both register replayers
// try them.
QList<ReplayAction> settingRows()
{
    QList<ReplayAction> t;
    for (int index = 0; index <= 4; ++index)
        t.append(compareRow(index));
    for (std::size_t index = 0; index < RegisterAccess::OperationCommands.size(); ++index)
        t.append({QLatin1String(RegisterAccess::OperationCommands[index]), ReplayAction::Select,
                  memberOf(&WindowPages::registers, &ui::RegisterPage::operation), int(index)});
    t.append(press(RegisterAccess::ClearValuesCommand,
                   memberOf(&WindowPages::registers, &ui::RegisterPage::clearValues)));
    return t;
}

// The raw field rows: "TREG_03_data_set" ([31:24] of TREG0) .. "TREG_30_data_set", then the
// decimal fields "TREG_0X_data_set" .. "TREG_3X_data_set".
QList<ReplayAction> rawFieldRows()
{
    QList<ReplayAction> t;
    for (int r = 0; r < TempRegisterTable::Tregs; ++r)
        for (int byte = 0; byte < 4; ++byte)
            t.append({QStringLiteral("TREG_%1%2_data_set").arg(r).arg(3 - byte), ReplayAction::EnterText,
                      [r = std::size_t(r), byte = std::size_t(byte)](const WindowPages& p) {
                          return p.tempRegisters.regs[r].bytes[byte];
                      },
                      0, Match::Whole, &NoPushTables::hexByte});
    for (int r = 0; r < TempRegisterTable::Tregs; ++r)
        t.append(body(QStringLiteral("TREG_%1X_data_set").arg(r), &rawDecimal, r));
    return t;
}

// The bulk buttons. None of them moves the play on itself: the replayer does, once.
QList<ReplayAction> bulkRows()
{
    return {
        press(TempRegisters::CheckAllCommand, memberOf(&WindowPages::registers, &ui::RegisterPage::checkAll)),
        press(RegisterAccess::ClearChecksCommand,
              memberOf(&WindowPages::registers, &ui::RegisterPage::clearChecks)),
        {registers::AddressMap::clearCommand(), ReplayAction::Press,
         memberOf(&WindowPages::addressMap, &ui::AddressMapPage::clearValues)},
        {TempRegisterTable::clearCommand(), ReplayAction::Press,
         memberOf(&WindowPages::tempRegisters, &ui::TempRegisterArea::clearAll)},
    };
}

QList<ReplayAction> buildReg()
{
    QList<ReplayAction> t;
    for (int r = 0; r < TempRegisterTable::Tregs; ++r) {
        const TempRegister& reg = TempRegisterTable::reg(r);
        t << byteRows(reg) << widthRows(reg);
        for (const char* ending :
             {"_Shift_right_data", "_Shift_left_data", "_Increment_data", "_Decrement_data"})
            t.append(arrowRow(reg, ending));
        t.append(body(reg.command("_decimal_data_set"), &decimalSet, r));
    }
    const TempRegister& mreg = TempRegisterTable::reg(TempRegisterTable::Mreg);
    t << byteRows(mreg) << widthRows(mreg);
    t.append(arrowRow(mreg, "_Shift_right_data"));
    t.append(body(mreg.command("_decimal_data_set"), &decimalSet, TempRegisterTable::Mreg));
    t << choiceRows();
    t << compareRow(5) << compareRow(6);
    t << accessRows() << valueRows() << settingRows() << rawFieldRows() << bulkRows();
    return t;
}

QList<ReplayAction> buildReg2()
{
    const TempRegister& mreg = TempRegisterTable::reg(TempRegisterTable::Mreg);
    QList<ReplayAction> t;
    t.append(body(mreg.command("_decimal_data_set"), &decimalSet, TempRegisterTable::Mreg));
    t << choiceRows();
    t << compareRow(5) << compareRow(6);
    t << widthRows(mreg);
    for (int r = TempRegisterTable::Tregs - 1; r >= 0; --r)
        t << widthRows(TempRegisterTable::reg(r));
    t << accessRows() << valueRows() << settingRows() << rawFieldRows() << bulkRows();
    t.append({QStringLiteral("Select_Calc_Preset_is_on"), ReplayAction::Nothing});
    return t;
}

// The role row of a role radio, as the radio's own handler records it.
ReplayAction roleRow(kit::RadioButton* ui::McuPage::*radio)
{
    for (const mcu::Role& role : mcu::McuRoles::roles())
        if (role.control == radio)
            return {QLatin1String(role.command), ReplayAction::RadioOn, memberOf(&WindowPages::mcu, radio)};
    qFatal("no role for a role radio");
}

QList<ReplayAction> buildMcu()
{
    // "StandAlone_MCU_ARM" has always stood for the RasPi master.
    using ui::McuPage;
    QList<ReplayAction> t;
    for (auto radio :
         {&McuPage::raspiMaster, &McuPage::standAlone, &McuPage::mbedMaster, &McuPage::slaveRole})
        t.append(roleRow(radio));
    for (int tab = 0; tab < mcu::TabCommands::RecordedTabs; ++tab)
        t.append({mcu::TabCommands::command(tab), ReplayAction::Tab,
                  [](const WindowPages& p) { return p.tabs; }, tab});
    // Older scripts carry these; no panel records them any more.
    for (const char* name : {"SPI_master_AVR_on", "SPI_master_ARM_off", "SPI_master_ARM_on"})
        t.append({QLatin1String(name), ReplayAction::Nothing});
    const auto failStop = memberOf(&WindowPages::script, &ui::ScriptArea::failStop);
    t.append({QLatin1String(play::PlaySwitches::FailStopOn), ReplayAction::Tick, failStop});
    t.append({QLatin1String(play::PlaySwitches::FailStopOff), ReplayAction::Untick, failStop});
    t.append(body(QLatin1String(play::PlaySettings::StartRowCommand), &startRow, 0));
    // "CLR Scan" records in this group; its mbed mask write is awaited like a Push row's.
    ReplayAction clear =
        press(mcu::McuCommands::ClearScan, memberOf(&WindowPages::mcu, &ui::McuPage::clearScan));
    clear.kind = ReplayAction::Body;
    clear.controlAs = ReplayAction::Press;
    clear.body = &pressUnlessRefused;
    clear.refusal = &toldAlready;
    t.append(clear);
    return t;
}

QList<ReplayAction> buildAdr()
{
    using registers::AddressMap;
    QList<ReplayAction> t;
    for (const auto& row : registers::RegisterRowTable::rows()) {
        const auto box = [r = std::size_t(row.index)](const WindowPages& p) {
            return p.addressMap.rows[r].box;
        };
        t.append({AddressMap::command(row, AddressMap::Command::On), ReplayAction::Tick, box});
        t.append({AddressMap::command(row, AddressMap::Command::Off), ReplayAction::Untick, box});
    }
    for (const auto& row : registers::RegisterRowTable::rows())
        t.append(body(AddressMap::command(row, AddressMap::Command::Set), &addressSet, row.index));
    // Older address-map scripts recorded "CLR value" in this group.
    t.append({AddressMap::clearCommand(), ReplayAction::Press,
              memberOf(&WindowPages::addressMap, &ui::AddressMapPage::clearValues)});
    return t;
}

} // namespace

std::optional<QString> NoPushTables::hexByte(const QString& val1)
{
    const registers::HexByteEntry::Result r = registers::HexByteEntry::check(val1);
    if (!r.accepted)
        return std::nullopt;
    return r.text;
}

const QList<ReplayAction>& NoPushTables::reg()
{
    static const QList<ReplayAction> t = buildReg();
    return t;
}

const QList<ReplayAction>& NoPushTables::reg2()
{
    static const QList<ReplayAction> t = buildReg2();
    return t;
}

const QList<ReplayAction>& NoPushTables::adr()
{
    static const QList<ReplayAction> t = buildAdr();
    return t;
}

const QList<ReplayAction>& NoPushTables::mcu()
{
    static const QList<ReplayAction> t = buildMcu();
    return t;
}

} // namespace script::replay
