#include "registers/AddressMap.h"

#include "shared/AppContext.h"
#include "shared/HandlerBinding.h"
#include "kit/CheckBox.h"
#include "kit/HandlerTable.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "registers/HexByteField.h"
#include "ui/main_window/WindowPages.h"
#include "registers/RegisterRowTable.h"
#include "script/record/Recorder.h"

namespace registers {

namespace {

const QString AddressPrefix = QStringLiteral("0x");

void setAllBoxes(shared::AppContext& c, bool ticked)
{
    // Each box that changes runs its own handler before the next is set, so rows are recorded
    // in row order; a box already in that state runs nothing and records nothing.
    for (const ui::AddressMapPage::Row& row : c.pages->addressMap.rows)
        row.box->setValue(ticked);
}

} // namespace

QString AddressMap::command(const RegisterRow& row, Command command)
{
    static const char* const suffixes[] = {"_adr_on", "_adr_off", "_adr_set"};
    return QStringLiteral("IREG_") + row.hex() + QLatin1String(suffixes[int(command)]);
}

QString AddressMap::group()
{
    return QStringLiteral("REG_adr_panel_and_Push_0");
}

QString AddressMap::clearCommand()
{
    return QStringLiteral("CLR_adr_IREG");
}

QString AddressMap::clearGroup()
{
    return QStringLiteral("REG_panel_and_Push_0");
}

void AddressMap::relabelRow(shared::AppContext& c, const RegisterRow& row)
{
    const ui::AddressMapPage::Row& map = c.pages->addressMap.rows[std::size_t(row.index)];
    const auto& box = map.box;
    auto& field = map.address;
    auto& select = *c.pages->registers.rows[std::size_t(row.index)].select;
    const bool mapped = box->value();
    field->setEnabled(mapped);
    select.setCaption(mapped ? AddressPrefix + field->text() : box->caption());
}

void AddressMap::showAddress(shared::AppContext& c, const RegisterRow& row, const QString& address)
{
    c.pages->addressMap.rows[std::size_t(row.index)].address->setText(address);
    c.pages->registers.rows[std::size_t(row.index)].select->setCaption(AddressPrefix + address);
}

void AddressMap::relabelAll(shared::AppContext& c)
{
    for (const RegisterRow& row : RegisterRowTable::rows())
        relabelRow(c, row);
}

bool AddressMap::addressKeyDown(shared::AppContext& c, const RegisterRow& row, const QString& key)
{
    script::record::RecordedRow recorded;
    recorded.command = command(row, Command::Set);
    recorded.group = group();
    // The box is not looked at: a key reaches the field only while the box enables it.
    auto& select = *c.pages->registers.rows[std::size_t(row.index)].select;
    return HexByteField::keyDown(
        c, *c.pages->addressMap.rows[std::size_t(row.index)].address, recorded, key,
        [&select](const QString& address) { select.setCaption(AddressPrefix + address); });
}

void AddressMap::mapBoxAction(shared::AppContext& c, const RegisterRow& row)
{
    const auto& box = *c.pages->addressMap.rows[std::size_t(row.index)].box;
    if (box.enabled() && script::record::Recorder::isOn(c))
        script::record::Recorder::record(
            c, {command(row, box.value() ? Command::On : Command::Off), QString(), group()});
    // Every run restarts the interval the next recorded row measures, recorded or not.
    script::record::Recorder::tickMark(c);
    relabelRow(c, row);
}

void AddressMap::checkAll(shared::AppContext& c)
{
    setAllBoxes(c, true);
}

void AddressMap::clearChecks(shared::AppContext& c)
{
    setAllBoxes(c, false);
}

void AddressMap::clearValues(shared::AppContext& c)
{
    const ui::AddressMapPage& page = c.pages->addressMap;
    if (page.clearValues->enabled() && script::record::Recorder::isOn(c))
        script::record::Recorder::record(c, {clearCommand(), QString(), clearGroup()});
    script::record::Recorder::tickMark(c);
    // Every field first, then every caption, so that no row is relabelled from an old address.
    for (const RegisterRow& row : RegisterRowTable::rows())
        page.rows[std::size_t(row.index)].address->setText(row.hex());
    relabelAll(c);
}

void AddressMap::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    // One handler per row for each family, under the name the row carries.
    for (const RegisterRow& row : RegisterRowTable::rows()) {
        table.add(QLatin1String(row.addressKeyDown),
                  [&context, &row](kit::Control&, const kit::EventArgs& args) {
                      return addressKeyDown(context, row, args.key);
                  });
        table.add(QLatin1String(row.mapAction), [&context, &row](kit::Control&, const kit::EventArgs&) {
            mapBoxAction(context, row);
            return false;
        });
    }
    shared::bindPlain(table, context, "PushButton23_Action", &checkAll);
    shared::bindPlain(table, context, "PushButton21_Action", &clearChecks);
    shared::bindPlain(table, context, "PushButton22_Action", &clearValues);
}

} // namespace registers
