#include "panel_replay/InterpreterControls.h"

#include "shared/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "registers/AddressMap.h"
#include "registers/TempRegisterControls.h"
#include "ui/main_window/WindowPages.h"
#include "registers/RegisterRowTable.h"
#include "registers/TempRegisterMath.h"
#include "registers/TempRegisterTable.h"
#include "registers/TempRegisters.h"
#include "shared/UserMessage.h"

namespace script::interpreter {

namespace {

using registers::TempRegisters;
using registers::TempRegisterTable;

constexpr unsigned Red = 0xFF0000;
constexpr unsigned Black = 0x000000;
const QString ZeroByte = QStringLiteral("00");

} // namespace

RegisterSnapshot InterpreterControls::snapshot()
{
    RegisterSnapshot s;
    s.failCount = RegisterSnapshot::unsignedValue(c_.pages->script.failCount->text());
    for (int r = 0; r < 4; ++r)
        s.width[std::size_t(r)] = registers::controlsOf(c_, r).width->listIndex();
    // Each register as its Return would leave it, read as every other reader reads it ("-1" at 8
    // bits is 255): a row that tests a register has taken a text typed into it through that Return
    // already; Start_of_script keeps what the others would give.
    for (int r = 0; r < RegisterSnapshot::Registers; ++r) {
        const registers::TempRegister& reg = TempRegisterTable::reg(r);
        s.value[std::size_t(r)] = registers::TempRegisterMath::value(
            TempRegisters::decimalAfterEntry(c_, reg), TempRegisters::width(c_, reg));
    }

    const auto& page = c_.pages->registers;
    std::array<bool, RegisterSnapshot::IregRows> checked{};
    std::array<QString, RegisterSnapshot::IregRows> texts;
    for (const registers::RegisterRow& row : registers::RegisterRowTable::rows()) {
        const auto i = std::size_t(row.index);
        checked[i] = page.rows[std::size_t(row.index)].select->value();
        if (checked[i])
            texts[i] = page.rows[std::size_t(row.index)].value->text();
    }
    s.ireg = RegisterSnapshot::selectedIreg(page.selectedCount->text(), checked, texts);
    return s;
}

void InterpreterControls::enableInherit(bool enabled)
{
    c_.pages->script.inheritValues->setEnabled(enabled);
}

void InterpreterControls::enableExecutor()
{
    c_.pages->script.executor->setEnabled(true);
}

void InterpreterControls::showFailColour(unsigned rgb)
{
    const auto& area = c_.pages->script;
    area.failCount->setTextColor(rgb);
    area.failCountCaption->setTextColor(rgb);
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
    c_.pages->script.failCount->setText(QString::number(count));
}

QString InterpreterControls::byteField(int reg, int byte)
{
    return registers::controlsOf(c_, reg).bytes[std::size_t(byte)]->text();
}

void InterpreterControls::message(const QString& text)
{
    shared::showMessage(c_, text);
}

AddressMap InterpreterControls::addressMap()
{
    AddressMap map;
    const auto& page = c_.pages->registers;
    const ui::AddressMapPage& mapPage = c_.pages->addressMap;
    for (const registers::RegisterRow& row : registers::RegisterRowTable::rows()) {
        const auto i = std::size_t(row.index);
        map.selected[i] = page.rows[std::size_t(row.index)].select->value();
        map.mapped[i] = mapPage.rows[std::size_t(row.index)].box->value();
        map.address[i] = mapPage.rows[std::size_t(row.index)].address->text();
    }
    return map;
}

void InterpreterControls::clearRegister(int reg)
{
    const ui::TempRegisterArea::Register& r = registers::controlsOf(c_, reg);
    // The register is written whole below: what the user typed into it is not taken.
    if (r.width)
        TempRegisters::setWidth(c_, TempRegisterTable::reg(reg), 0);
    // [7:0] first, up to [31:24].
    for (int b = 3; b >= 0; --b)
        r.bytes[std::size_t(b)]->setText(ZeroByte);
    r.decimal->setText(QStringLiteral("0"));
}

void InterpreterControls::resetRegisters(const RegisterReset& reset)
{
    for (int reg = 0; reg < 4; ++reg) {
        const RegisterReset::Temp& t = reset.treg[std::size_t(reg)];
        if (!t.fromRecord) {
            clearRegister(reg);
            continue;
        }
        TempRegisters::setWidth(c_, TempRegisterTable::reg(reg), t.width);
        registers::controlsOf(c_, reg).decimal->setText(t.decimal);
    }
    if (reset.mregFromRecord)
        registers::controlsOf(c_, TempRegisterTable::Mreg).decimal->setText(reset.mregDecimal);
    else
        clearRegister(TempRegisterTable::Mreg);

    const auto& page = c_.pages->registers;
    const ui::AddressMapPage& map = c_.pages->addressMap;
    for (const ui::RegisterPage::Row& row : page.rows)
        row.select->setValue(false);
    for (const ui::RegisterPage::Row& row : page.rows)
        row.value->setText(ZeroByte);
    for (const ui::AddressMapPage::Row& row : map.rows)
        row.box->setValue(false);
    for (const registers::RegisterRow& row : registers::RegisterRowTable::rows())
        map.rows[std::size_t(row.index)].address->setText(row.hex());
    refreshCaptions();
}

void InterpreterControls::restoreAddressMap(const AddressMap& map)
{
    const auto& page = c_.pages->registers;
    const ui::AddressMapPage& mapPage = c_.pages->addressMap;
    for (std::size_t i = 0; i < page.rows.size(); ++i)
        page.rows[i].select->setValue(map.selected[i]);
    for (std::size_t i = 0; i < mapPage.rows.size(); ++i)
        mapPage.rows[i].box->setValue(map.mapped[i]);
    for (std::size_t i = 0; i < mapPage.rows.size(); ++i)
        mapPage.rows[i].address->setText(map.address[i]);
}

void InterpreterControls::showSelectedCount(const QString& text)
{
    c_.pages->registers.selectedCount->setText(text);
}

void InterpreterControls::refreshCaptions() { registers::AddressMap::relabelAll(c_); }

void InterpreterControls::setWidths(const std::array<int, 4>& widths)
{
    for (int reg = 0; reg < 4; ++reg)
        TempRegisters::setWidth(c_, TempRegisterTable::reg(reg), widths[std::size_t(reg)]);
}

void InterpreterControls::showValues(const std::array<quint32, RegisterSnapshot::Registers>& values)
{
    for (int reg = 0; reg < RegisterSnapshot::Registers; ++reg) {
        const ui::TempRegisterArea::Register& r = registers::controlsOf(c_, reg);
        const quint32 value = values[std::size_t(reg)];
        r.decimal->setText(QString::number(value));
        // MREG has no width choice: it always shows all four bytes.
        const int width = r.width ? r.width->listIndex() : 3;
        const auto bytes = registers::TempRegisterMath::byteTexts(value, width);
        for (int b = 0; b < 4; ++b)
            if (bytes[std::size_t(b)])
                r.bytes[std::size_t(b)]->setText(*bytes[std::size_t(b)]);
    }
}

} // namespace script::interpreter
