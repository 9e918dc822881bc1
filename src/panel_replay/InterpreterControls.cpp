#include "panel_replay/InterpreterControls.h"

#include "script/ScriptArea.h"
#include "shared/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "registers/AddressMap.h"
#include "registers/AddressMapPage.h"
#include "registers/RegisterPage.h"
#include "registers/RegisterRowTable.h"
#include "registers/TempRegisterArea.h"
#include "registers/TempRegisterMath.h"
#include "registers/TempRegisterTable.h"
#include "shared/UserMessage.h"

namespace script::interpreter {

namespace {

using registers::AddressMapPage;
using registers::RegisterPage;
using registers::TempRegisterArea;
using registers::TempRegisterTable;

constexpr unsigned Red = 0xFF0000;
constexpr unsigned Black = 0x000000;
const QString ZeroByte = QStringLiteral("00");

} // namespace

RegisterSnapshot InterpreterControls::snapshot()
{
    RegisterSnapshot s;
    s.failCount = RegisterSnapshot::unsignedValue(ScriptArea::of(c_).failCount.text());
    const TempRegisterArea& area = TempRegisterArea::of(c_);
    for (int r = 0; r < 4; ++r)
        s.width[std::size_t(r)] = area.reg(r).width->listIndex();
    for (int r = 0; r < RegisterSnapshot::Registers; ++r)
        s.value[std::size_t(r)] = RegisterSnapshot::unsignedValue(area.reg(r).decimal.text());

    const RegisterPage& page = RegisterPage::of(c_);
    std::array<bool, RegisterSnapshot::IregRows> checked{};
    std::array<QString, RegisterSnapshot::IregRows> texts;
    for (const registers::RegisterRow& row : registers::RegisterRowTable::rows()) {
        const auto i = std::size_t(row.index);
        checked[i] = page.row(row).select.value();
        if (checked[i])
            texts[i] = page.row(row).value.text();
    }
    s.ireg = RegisterSnapshot::selectedIreg(page.selectedCount.text(), checked, texts);
    return s;
}

void InterpreterControls::enableInherit(bool enabled)
{
    ScriptArea::of(c_).inheritValues.setEnabled(enabled);
}

void InterpreterControls::enableExecutor()
{
    ScriptArea::of(c_).executor.setEnabled(true);
}

void InterpreterControls::showFailColour(unsigned rgb)
{
    const auto& area = ScriptArea::of(c_);
    area.failCount.setTextColor(rgb);
    area.failCountCaption.setTextColor(rgb);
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
    ScriptArea::of(c_).failCount.setText(QString::number(count));
}

QString InterpreterControls::byteField(int reg, int byte)
{
    return TempRegisterArea::of(c_).reg(reg).byte(byte).text();
}

void InterpreterControls::message(const QString& text)
{
    shared::showMessage(c_, text);
}

AddressMap InterpreterControls::addressMap()
{
    AddressMap map;
    const RegisterPage& page = RegisterPage::of(c_);
    const AddressMapPage& mapPage = AddressMapPage::of(c_);
    for (const registers::RegisterRow& row : registers::RegisterRowTable::rows()) {
        const auto i = std::size_t(row.index);
        map.selected[i] = page.row(row).select.value();
        map.mapped[i] = mapPage.row(row).box.value();
        map.address[i] = mapPage.row(row).address.text();
    }
    return map;
}

void InterpreterControls::clearRegister(int reg)
{
    const TempRegisterArea::Register& r = TempRegisterArea::of(c_).reg(reg);
    if (r.width)
        r.width->setListIndex(0);
    // [7:0] first, up to [31:24].
    for (int b = 3; b >= 0; --b)
        r.byte(b).setText(ZeroByte);
    r.decimal.setText(QStringLiteral("0"));
}

void InterpreterControls::resetRegisters(const RegisterReset& reset)
{
    const TempRegisterArea& area = TempRegisterArea::of(c_);
    for (int reg = 0; reg < 4; ++reg) {
        const RegisterReset::Temp& t = reset.treg[std::size_t(reg)];
        if (!t.fromRecord) {
            clearRegister(reg);
            continue;
        }
        area.reg(reg).width->setListIndex(t.width);
        area.reg(reg).decimal.setText(t.decimal);
    }
    if (reset.mregFromRecord)
        area.reg(TempRegisterTable::Mreg).decimal.setText(reset.mregDecimal);
    else
        clearRegister(TempRegisterTable::Mreg);

    const RegisterPage& page = RegisterPage::of(c_);
    const AddressMapPage& map = AddressMapPage::of(c_);
    for (const RegisterPage::Row& row : page.rows)
        row.select.setValue(false);
    for (const RegisterPage::Row& row : page.rows)
        row.value.setText(ZeroByte);
    for (const AddressMapPage::Row& row : map.rows)
        row.box.setValue(false);
    for (const registers::RegisterRow& row : registers::RegisterRowTable::rows())
        map.row(row).address.setText(row.hex());
    refreshCaptions();
}

void InterpreterControls::restoreAddressMap(const AddressMap& map)
{
    const RegisterPage& page = RegisterPage::of(c_);
    const AddressMapPage& mapPage = AddressMapPage::of(c_);
    for (std::size_t i = 0; i < page.rows.size(); ++i)
        page.rows[i].select.setValue(map.selected[i]);
    for (std::size_t i = 0; i < mapPage.rows.size(); ++i)
        mapPage.rows[i].box.setValue(map.mapped[i]);
    for (std::size_t i = 0; i < mapPage.rows.size(); ++i)
        mapPage.rows[i].address.setText(map.address[i]);
}

void InterpreterControls::showSelectedCount(const QString& text)
{
    RegisterPage::of(c_).selectedCount.setText(text);
}

void InterpreterControls::refreshCaptions() { registers::AddressMap::relabelAll(c_); }

void InterpreterControls::setWidths(const std::array<int, 4>& widths)
{
    const TempRegisterArea& area = TempRegisterArea::of(c_);
    for (int reg = 0; reg < 4; ++reg)
        area.reg(reg).width->setListIndex(widths[std::size_t(reg)]);
}

void InterpreterControls::showValues(const std::array<quint32, RegisterSnapshot::Registers>& values)
{
    const TempRegisterArea& area = TempRegisterArea::of(c_);
    for (int reg = 0; reg < RegisterSnapshot::Registers; ++reg) {
        const TempRegisterArea::Register& r = area.reg(reg);
        const quint32 value = values[std::size_t(reg)];
        r.decimal.setText(QString::number(value));
        // MREG has no width choice: it always shows all four bytes.
        const int width = r.width ? r.width->listIndex() : 3;
        const auto bytes = registers::TempRegisterMath::byteTexts(value, width);
        for (int b = 0; b < 4; ++b)
            if (bytes[std::size_t(b)])
                r.byte(b).setText(*bytes[std::size_t(b)]);
    }
}

} // namespace script::interpreter
