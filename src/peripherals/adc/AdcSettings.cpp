#include "peripherals/adc/AdcSettings.h"

#include "shared/AppContext.h"
#include "shared/FieldEntries.h"
#include "shared/HandlerBinding.h"
#include "kit/CheckBox.h"
#include "kit/HandlerTable.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/RadioButton.h"
#include "kit/Slider.h"
#include "kit/TextField.h"
#include "peripherals/adc/AdcEntry.h"
#include "ui/main_window/WindowPages.h"
#include "peripherals/adc/AdcRequest.h"
#include "registers/HexByteEntry.h"
#include "script/record/Recorder.h"
#include "shared/UserMessage.h"

namespace peripherals::adc {

namespace {

// The PIO edit box a channel locks; nullptr for none.
kit::CheckBox* channelBox(const shared::AppContext& c, const AdcChannel& ch)
{
    return ch.pin < 0 ? nullptr : c.pages->pio.pins[std::size_t(ch.pin)].edit;
}

void recordSetting(shared::AppContext& c, const QString& command, const QString& val1 = QString())
{
    if (!command.isEmpty() && script::record::Recorder::isOn(c))
        script::record::Recorder::record(c, {command, val1, AdcCommandTable::group()});
}

// A popup's choice recorded by its index, then the mark, then what the choice does.
void popupChosen(shared::AppContext& c, const kit::PopupMenu& popup, void (*after)(shared::AppContext&, int))
{
    const int index = popup.listIndex();
    recordSetting(c, AdcCommandTable::commandFor(*c.pages, &popup, index));
    script::record::Recorder::tickMark(c);
    after(c, index);
}

} // namespace

const QList<AdcSettings::Entry>& AdcSettings::entries()
{
    static const QList<Entry> t = {
        {"TextField6_KeyDown", &ui::AdcPage::burst, &AdcEntry::burst, nullptr},
        {"TextField8_KeyDown", &ui::AdcPage::voltage, &AdcEntry::voltage, nullptr},
        {"TextField7_KeyDown", &ui::AdcPage::cycle, &AdcEntry::cycle, &moveSlider},
    };
    return t;
}

std::vector<kit::TextField*> AdcSettings::enteredFields(const shared::AppContext& c)
{
    std::vector<kit::TextField*> fields;
    for (const Entry& e : entries())
        fields.push_back(c.pages->adc.*e.control);
    return fields;
}

void AdcSettings::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "PopupMenu7_Change", &channelChanged);
    shared::bindPlain(table, context, "PopupMenu8_Change", &destinationChanged);
    shared::bindPlain(table, context, "PopupMenu5_Change", &dividerChanged);
    shared::bindPlain(table, context, "Slider2_ValueChanged", &sliderChanged);
    shared::bindPlain(table, context, "Slider2_MoveBegan", &sliderMoveBegan);
    shared::bindPlain(table, context, "Slider2_MoveEnded", &sliderSet);
    for (const AdcRadio& r : AdcCommandTable::radios())
        table.add(QLatin1String(r.handler), [&context, &r](kit::Control&, const kit::EventArgs&) {
            radioChosen(context, r);
            return false;
        });
    for (const Entry& e : entries())
        table.add(QLatin1String(e.handler), [&context, &e](kit::Control&, const kit::EventArgs& args) {
            return keyDown(context, e, args.key);
        });
}

QString AdcSettings::slaveChannelMessage(int channel)
{
    return QStringLiteral("アクセス先がスレーブMCUのため、AD ch.%1 は選択出来ません。").arg(channel) +
           QChar(13) + QStringLiteral("別のch.を選択して再度実行して下さい。");
}

void AdcSettings::channelChanged(shared::AppContext& c)
{
    const auto& page = c.pages->adc;
    auto& popup = *page.channel;
    const bool slave = c.pages->mcu.slaveRole->value();
    const QList<AdcChannel>& channels = AdcCommandTable::channels();
    // Every box is given back first, so the one locked by the last choice is free again.
    for (const AdcChannel& ch : channels)
        if (kit::CheckBox* box = channelBox(c, ch))
            box->setEnabled(!(slave && ch.slaveRefused));

    const int index = popup.listIndex();
    if (index >= 0 && index < channels.size()) {
        const AdcChannel& ch = channels[index];
        if (slave && ch.slaveRefused) {
            shared::showMessage(c, slaveChannelMessage(ch.mux));
            // Runs this handler again for the heading, which records in place of the refused pick.
            popup.setListIndex(0);
        } else {
            recordSetting(c, QLatin1String(ch.command));
            if (ch.mux >= 0)
                c.m.AD_MUX = ch.mux;
            if (kit::CheckBox* box = channelBox(c, ch))
                box->setEnabled(false);
        }
    }
    script::record::Recorder::tickMark(c);
}

void AdcSettings::destinationChanged(shared::AppContext& c)
{
    popupChosen(c, *c.pages->adc.destination, [](shared::AppContext& ctx, int index) {
        // The heading keeps the last register: Execute refuses on the index, not on this.
        if (index > 0 && index < AdcCommandTable::Destinations)
            ctx.m.SEL_INTERNAL_REG = index - 1;
    });
}

void AdcSettings::dividerChanged(shared::AppContext& c)
{
    popupChosen(c, *c.pages->adc.divider, [](shared::AppContext& ctx, int) { applyDivider(ctx); });
}

void AdcSettings::applyDivider(shared::AppContext& c)
{
    const QList<AdcDivider>& dividers = AdcCommandTable::dividers();
    const auto& page = c.pages->adc;
    const int index = page.divider->listIndex();
    const AdcDivider& d = index > 0 && index < dividers.size() ? dividers[index] : dividers[0];
    page.cycleSlider->setEnabled(d.cycleEnabled);
    page.cycle->setEnabled(d.cycleEnabled);
    c.m.CTC0_DivideVal = d.divider;
    showRate(c);
}

void AdcSettings::showRate(shared::AppContext& c)
{
    c.pages->adc.rate->setText(AdcRequest::rateLabel(c.m.CTC0_DivideVal, c.m.Sampling_cycle));
}

void AdcSettings::radioChosen(shared::AppContext& c, const AdcRadio& r)
{
    const auto& page = c.pages->adc;
    const auto& radio = *(page.*r.radio);
    // A radio chosen while disabled (a replayed row can do that) takes the choice unrecorded.
    if (radio.enabled() && radio.value())
        recordSetting(c, QLatin1String(r.command));
    if (r.stamps)
        script::record::Recorder::tickMark(c);
    auto& field = *(page.*r.field);
    if (radio.value())
        field.setEnabled(r.fieldEnabled);
    if (r.fieldText)
        field.setText(QLatin1String(r.fieldText));
    c.m.*r.property = r.value;
}

bool AdcSettings::keyDown(shared::AppContext& c, const Entry& e, const QString& key)
{
    if (!registers::HexByteEntry::endsEntry(key))
        return false;
    auto& field = *(c.pages->adc.*e.control);
    const QString corrected = e.correct(field.text());
    if (corrected != field.text())
        field.setText(corrected);
    if (e.after)
        e.after(c);
    recordSetting(c, AdcCommandTable::commandFor(*c.pages, &field), field.text());
    script::record::Recorder::tickMark(c);
    return false;
}

void AdcSettings::moveSlider(shared::AppContext& c)
{
    // The slider's own handler follows only a real change; an entry that leaves it where it is
    // stays in the field as typed.
    const auto& page = c.pages->adc;
    page.cycleSlider->setValue(AdcEntry::sliderFor(page.cycle->text()));
    showRate(c);
}

void AdcSettings::sliderChanged(shared::AppContext& c)
{
    const auto& page = c.pages->adc;
    const int cycle = AdcEntry::cycleFor(page.cycleSlider->value());
    c.m.Sampling_cycle = cycle;
    page.cycle->setText(QString::number(cycle));
    showRate(c);
    script::record::Recorder::tickMark(c);
}

void AdcSettings::sliderMoveBegan(shared::AppContext& c)
{
    // The move rewrites the cycle field: a text typed there goes in first, as its Return would take
    // it, and the move goes on from there. The field refuses no text.
    shared::FieldEntries::confirm(c, {c.pages->adc.cycle});
}

void AdcSettings::sliderSet(shared::AppContext& c)
{
    const auto& field = *c.pages->adc.cycle;
    recordSetting(c, AdcCommandTable::commandFor(*c.pages, &field), field.text());
    script::record::Recorder::tickMark(c);
}

} // namespace peripherals::adc
