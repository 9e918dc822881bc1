#include "peripherals/spi_i2c/SpiSettings.h"

#include "shared/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/HandlerTable.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "ui/main_window/WindowPages.h"
#include "peripherals/adc/AdcSettings.h"
#include "peripherals/spi_i2c/SlaveAddressEntry.h"
#include "peripherals/spi_i2c/SpiDataFields.h"
#include "registers/HexByteEntry.h"
#include "registers/HexByteField.h"
#include "script/record/Recorder.h"
#include "shared/UserMessage.h"

namespace peripherals::spi_i2c {

const QList<SpiSettings::Setting>& SpiSettings::settings()
{
    using K = SpiCommand;
    using P = ui::SpiPage;
    static const QList<Setting> t = {
        {"PopupMenu6_Change", K::Popup, &P::clock},
        {"PopupMenu9_Change", K::Popup, &P::operation},
        // The labels are renumbered before the choice is recorded; after the stamp the Analog
        // tab's divider choice takes effect again, as after its own popup.
        {"PopupMenu10_Change", K::Popup, &P::startRegister, nullptr, &relabelAddresses,
         &adc::AdcSettings::applyDivider},
        {"PopupMenu11_Change", K::Popup, &P::count, nullptr, &noteCount, &enableByCount},
        {"RadioButton16_Action", K::Radio, nullptr, &P::msbFirst},
        {"RadioButton17_Action", K::Radio, nullptr, &P::lsbFirst},
        {"RadioButton18_Action", K::Radio, nullptr, &P::polarityRise, nullptr, &disableSlaveBoxes},
        {"RadioButton19_Action", K::Radio, nullptr, &P::polarityFall, nullptr, &disableSlaveBoxes},
        {"RadioButton20_Action", K::Radio, nullptr, &P::phaseLatch, nullptr, &disableSlaveBoxes},
        {"RadioButton21_Action", K::Radio, nullptr, &P::phaseSetup, nullptr, &disableSlaveBoxes},
        {"RadioButton22_Action", K::Radio, nullptr, &P::thisPanel, nullptr, &enableByCount},
        {"RadioButton23_Action", K::Radio, nullptr, &P::registerPanel, nullptr, &lockDataFields},
    };
    return t;
}

void SpiSettings::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    for (const Setting& s : settings())
        table.add(QLatin1String(s.handler), [&context, &s](kit::Control&, const kit::EventArgs&) {
            settingChanged(context, s);
            return false;
        });
    for (int byte = 0; byte < SpiDataFields::Count; ++byte)
        table.add(QLatin1String(ui::SpiPage::dataFields.handler(byte, "KeyDown")),
                  [&context, byte](kit::Control&, const kit::EventArgs& args) {
                      return dataKeyDown(context, byte, args.key);
                  });
    table.add(QStringLiteral("TextField240_KeyDown"), [&context](kit::Control&, const kit::EventArgs& args) {
        return addressKeyDown(context, args.key);
    });
}

void SpiSettings::settingChanged(shared::AppContext& c, const Setting& s)
{
    if (s.before)
        s.before(c);
    QString command;
    const ui::SpiPage& page = c.pages->spi;
    if (s.kind == SpiCommand::Popup) {
        const kit::PopupMenu* popup = page.*s.popup;
        command = SpiCommandTable::commandFor(*c.pages, popup, popup->listIndex());
    } else {
        // A radio chosen while disabled (a replayed row can do that) takes the choice unrecorded.
        const kit::RadioButton* radio = page.*s.radio;
        if (radio->enabled() && radio->value())
            command = SpiCommandTable::commandFor(*c.pages, radio);
    }
    if (!command.isEmpty() && script::record::Recorder::isOn(c))
        script::record::Recorder::record(c, {command, QString(), SpiCommandTable::group()});
    script::record::Recorder::tickMark(c);
    if (s.after)
        s.after(c);
}

bool SpiSettings::dataKeyDown(shared::AppContext& c, int byte, const QString& key)
{
    kit::TextField& field = *c.pages->spi.data.at(std::size_t(byte)).value;
    return registers::HexByteField::keyDown(
        c, field, {SpiCommandTable::commandFor(*c.pages, &field), QString(), SpiCommandTable::group()}, key);
}

bool SpiSettings::addressKeyDown(shared::AppContext& c, const QString& key)
{
    // The key is never consumed: Tab still moves the focus on, after a refusal too.
    if (!registers::HexByteEntry::endsEntry(key))
        return false;
    auto& field = *c.pages->spi.slaveAddress;
    const SlaveAddressEntry::Result entry = SlaveAddressEntry::check(field.text());
    if (entry.text != field.text())
        field.setText(entry.text);
    for (const QString& message : entry.messages)
        shared::showMessage(c, message);
    if (!entry.accepted) {
        field.refuseEntry();
        return false;
    }
    if (script::record::Recorder::isOn(c)) {
        script::record::RecordedRow row{SpiCommandTable::commandFor(*c.pages, &field), entry.text,
                                        SpiCommandTable::group()};
        row.bitWidth = QStringLiteral("8");
        script::record::Recorder::record(c, row);
    }
    script::record::Recorder::tickMark(c);
    return false;
}

void SpiSettings::relabelAddresses(shared::AppContext& c)
{
    const auto& page = c.pages->spi;
    const QStringList texts = SpiDataFields::addressLabels(page.startRegister->listIndex());
    for (int i = 0; i < texts.size(); ++i)
        page.data.at(std::size_t(i)).address->setText(texts[i]);
}

void SpiSettings::noteCount(shared::AppContext& c)
{
    c.m.SPI_count_ListIndex_pre = c.pages->spi.count->listIndex();
}

void SpiSettings::enableByCount(shared::AppContext& c)
{
    // Every field is set each time, byte 0 first, so the result never depends on the state before.
    const auto& page = c.pages->spi;
    const int n = SpiDataFields::enabledBy(page.count->listIndex());
    for (int i = 0; i < SpiDataFields::Count; ++i)
        page.data[std::size_t(i)].value->setEnabled(i < n);
}

void SpiSettings::lockDataFields(shared::AppContext& c)
{
    for (const ui::SpiPage::DataByte& byte : c.pages->spi.data)
        byte.value->setEnabled(false);
}

void SpiSettings::disableSlaveBoxes(shared::AppContext& c)
{
    // Their ticks stay: only a new scan or role choice gives the boxes back.
    for (const ui::McuPage::SlaveRow& row : c.pages->mcu.slaves)
        row.select->setEnabled(false);
}

} // namespace peripherals::spi_i2c
