#include "panel_replay/InterpreterControls.h"

#include "shared/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "registers/AddressMap.h"
#include "registers/RegisterRowTable.h"
#include "registers/TempRegisterMath.h"
#include "registers/TempRegisterTable.h"
#include "shared/UserMessage.h"

namespace script::interpreter {

namespace {

using registers::TempRegister;
using registers::TempRegisterTable;

constexpr unsigned Red = 0xFF0000;
constexpr unsigned Black = 0x000000;
const QString ZeroByte = QStringLiteral("00");

} // namespace

RegisterSnapshot InterpreterControls::snapshot()
{
    RegisterSnapshot s;
    s.failCount = RegisterSnapshot::unsignedValue(c_.get<kit::Label>("Label64").text());
    for (int r = 0; r < 4; ++r)
        s.width[std::size_t(r)] = c_.get<kit::PopupMenu>(TempRegisterTable::reg(r).widthChoice).listIndex();
    for (int r = 0; r < RegisterSnapshot::Registers; ++r)
        s.value[std::size_t(r)] =
            RegisterSnapshot::unsignedValue(c_.get<kit::TextField>(TempRegisterTable::reg(r).decimalField).text());

    std::array<bool, RegisterSnapshot::IregRows> checked{};
    std::array<QString, RegisterSnapshot::IregRows> texts;
    for (const registers::RegisterRow& row : registers::RegisterRowTable::rows()) {
        const auto i = std::size_t(row.index);
        checked[i] = c_.get<kit::CheckBox>(row.selectBox).value();
        if (checked[i])
            texts[i] = c_.get<kit::TextField>(row.valueField).text();
    }
    s.ireg = RegisterSnapshot::selectedIreg(c_.get<kit::Label>("Label50").text(), checked, texts);
    return s;
}

void InterpreterControls::enableInherit(bool enabled) { c_.get<kit::CheckBox>("CheckBox139").setEnabled(enabled); }

void InterpreterControls::enableExecutor() { c_.get<kit::PushButton>("PushButton18").setEnabled(true); }

void InterpreterControls::showFailColour(unsigned rgb)
{
    c_.get<kit::Label>("Label64").setTextColor(rgb);
    c_.get<kit::Label>("Label65").setTextColor(rgb);
}

void InterpreterControls::showFailRaised(quint32 count)
{
    showFailCount(count);
    showFailColour(Red);
}

void InterpreterControls::showFailCleared()
{
    showFailCount(0);
    showFailColour(Black);
}

void InterpreterControls::showFailCount(quint32 count)
{
    c_.get<kit::Label>("Label64").setText(QString::number(count));
}

QString InterpreterControls::byteField(int reg, int byte)
{
    return c_.get<kit::TextField>(TempRegisterTable::reg(reg).byteFields[std::size_t(byte)]).text();
}

void InterpreterControls::message(const QString& text)
{
    shared::showMessage(c_, text);
}

AddressMap InterpreterControls::addressMap()
{
    AddressMap map;
    for (const registers::RegisterRow& row : registers::RegisterRowTable::rows()) {
        const auto i = std::size_t(row.index);
        map.selected[i] = c_.get<kit::CheckBox>(row.selectBox).value();
        map.mapped[i] = c_.get<kit::CheckBox>(row.mapBox).value();
        map.address[i] = c_.get<kit::TextField>(row.mapField).text();
    }
    return map;
}

void InterpreterControls::clearRegister(int reg)
{
    const TempRegister& r = TempRegisterTable::reg(reg);
    if (r.widthChoice)
        c_.get<kit::PopupMenu>(r.widthChoice).setListIndex(0);
    // [7:0] first, up to [31:24].
    for (int b = 3; b >= 0; --b)
        c_.get<kit::TextField>(r.byteFields[std::size_t(b)]).setText(ZeroByte);
    c_.get<kit::TextField>(r.decimalField).setText(QStringLiteral("0"));
}

void InterpreterControls::resetRegisters(const RegisterReset& reset)
{
    for (int reg = 0; reg < 4; ++reg) {
        const RegisterReset::Temp& t = reset.treg[std::size_t(reg)];
        if (!t.fromRecord) {
            clearRegister(reg);
            continue;
        }
        const TempRegister& r = TempRegisterTable::reg(reg);
        c_.get<kit::PopupMenu>(r.widthChoice).setListIndex(t.width);
        c_.get<kit::TextField>(r.decimalField).setText(t.decimal);
    }
    if (reset.mregFromRecord)
        c_.get<kit::TextField>(TempRegisterTable::reg(TempRegisterTable::Mreg).decimalField).setText(reset.mregDecimal);
    else
        clearRegister(TempRegisterTable::Mreg);

    const auto& rows = registers::RegisterRowTable::rows();
    for (const registers::RegisterRow& row : rows)
        c_.get<kit::CheckBox>(row.selectBox).setValue(false);
    for (const registers::RegisterRow& row : rows)
        c_.get<kit::TextField>(row.valueField).setText(ZeroByte);
    for (const registers::RegisterRow& row : rows)
        c_.get<kit::CheckBox>(row.mapBox).setValue(false);
    for (const registers::RegisterRow& row : rows)
        c_.get<kit::TextField>(row.mapField).setText(row.hex());
    refreshCaptions();
}

void InterpreterControls::restoreAddressMap(const AddressMap& map)
{
    const auto& rows = registers::RegisterRowTable::rows();
    for (const registers::RegisterRow& row : rows)
        c_.get<kit::CheckBox>(row.selectBox).setValue(map.selected[std::size_t(row.index)]);
    for (const registers::RegisterRow& row : rows)
        c_.get<kit::CheckBox>(row.mapBox).setValue(map.mapped[std::size_t(row.index)]);
    for (const registers::RegisterRow& row : rows)
        c_.get<kit::TextField>(row.mapField).setText(map.address[std::size_t(row.index)]);
}

void InterpreterControls::showSelectedCount(const QString& text) { c_.get<kit::Label>("Label50").setText(text); }

void InterpreterControls::refreshCaptions() { registers::AddressMap::relabelAll(c_); }

void InterpreterControls::setWidths(const std::array<int, 4>& widths)
{
    for (int reg = 0; reg < 4; ++reg)
        c_.get<kit::PopupMenu>(TempRegisterTable::reg(reg).widthChoice).setListIndex(widths[std::size_t(reg)]);
}

void InterpreterControls::showValues(const std::array<quint32, RegisterSnapshot::Registers>& values)
{
    for (int reg = 0; reg < RegisterSnapshot::Registers; ++reg) {
        const TempRegister& r = TempRegisterTable::reg(reg);
        const quint32 value = values[std::size_t(reg)];
        c_.get<kit::TextField>(r.decimalField).setText(QString::number(value));
        // MREG has no width choice: it always shows all four bytes.
        const int width = r.widthChoice ? c_.get<kit::PopupMenu>(r.widthChoice).listIndex() : 3;
        const auto bytes = registers::TempRegisterMath::byteTexts(value, width);
        for (int b = 0; b < 4; ++b)
            if (bytes[std::size_t(b)])
                c_.get<kit::TextField>(r.byteFields[std::size_t(b)]).setText(*bytes[std::size_t(b)]);
    }
}

} // namespace script::interpreter
