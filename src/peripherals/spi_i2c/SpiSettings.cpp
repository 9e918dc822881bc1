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
        {"PopupMenu6", K::Popup, &P::clock},
        {"PopupMenu9", K::Popup, &P::operation},
        // The labels are renumbered before the choice is recorded; after the stamp the Analog
        // tab's divider choice takes effect again, as after its own popup.
        {"PopupMenu10", K::Popup, &P::startRegister, nullptr, &relabelAddresses, &adc::AdcSettings::applyDivider},
        {"PopupMenu11", K::Popup, &P::count, nullptr, &noteCount, &enableByCount},
        {"RadioButton16", K::Radio, nullptr, &P::msbFirst},
        {"RadioButton17", K::Radio, nullptr, &P::lsbFirst},
        {"RadioButton18", K::Radio, nullptr, &P::polarityRise, nullptr, &disableSlaveBoxes},
        {"RadioButton19", K::Radio, nullptr, &P::polarityFall, nullptr, &disableSlaveBoxes},
        {"RadioButton20", K::Radio, nullptr, &P::phaseLatch, nullptr, &disableSlaveBoxes},
        {"RadioButton21", K::Radio, nullptr, &P::phaseSetup, nullptr, &disableSlaveBoxes},
        {"RadioButton22", K::Radio, nullptr, &P::thisPanel, nullptr, &enableByCount},
        {"RadioButton23", K::Radio, nullptr, &P::registerPanel, nullptr, &lockDataFields},
    };
    return t;
}

void SpiSettings::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    for (const Setting& s : settings()) {
        const char* event = s.kind == SpiCommand::Popup ? "_Change" : "_Action";
        table.add(QLatin1String(s.control) + QLatin1String(event),
                  [&context, &s](kit::Control&, const kit::EventArgs&) {
                      settingChanged(context, s);
                      return false;
                  });
    }
    for (const SpiCommand& f : SpiCommandTable::settings()) {
        const int byte =
            f.kind == SpiCommand::Field ? int(SpiDataFields::fields().indexOf(QLatin1String(f.control))) : -1;
        if (byte < 0)
            continue;
        table.add(QLatin1String(f.control) + QLatin1String("_KeyDown"),
                  [&context, &f, byte](kit::Control&, const kit::EventArgs& args) {
                      return dataKeyDown(context, byte, f, args.key);
                  });
    }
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
        command = SpiCommandTable::commandFor(QLatin1String(s.control), (page.*s.popup)->listIndex());
    } else {
        // A radio chosen while disabled (a replayed row can do that) takes the choice unrecorded.
        const auto& radio = *(page.*s.radio);
        if (radio.enabled() && radio.value())
            command = SpiCommandTable::commandFor(QLatin1String(s.control));
    }
    if (!command.isEmpty() && script::record::Recorder::isOn(c))
        script::record::Recorder::record(c, {command, QString(), SpiCommandTable::group()});
    script::record::Recorder::tickMark(c);
    if (s.after)
        s.after(c);
}

bool SpiSettings::dataKeyDown(shared::AppContext& c, int byte, const SpiCommand& field, const QString& key)
{
    return registers::HexByteField::keyDown(
        c, *c.pages->spi.data.at(std::size_t(byte)).value,
        {QLatin1String(field.command), QString(), SpiCommandTable::group()}, key);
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
        script::record::RecordedRow row{SpiCommandTable::commandFor(QStringLiteral("TextField240")), entry.text,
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
