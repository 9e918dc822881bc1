#include "peripherals/adc/AdcCommandTable.h"

#include "kit/PopupMenu.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "script/replay/ReplayAction.h"
#include "ui/main_window/WindowPages.h"

namespace peripherals::adc {

namespace {

QList<AdcCommand> build()
{
    using K = AdcCommand;
    using ui::AdcPage;
    const auto on = [](auto member) { return script::replay::memberOf(&ui::WindowPages::adc, member); };
    QList<AdcCommand> t;
    const QList<AdcChannel>& channels = AdcCommandTable::channels();
    for (int i = 0; i < channels.size(); ++i)
        t.append({channels[i].command, K::Popup, i, on(&AdcPage::channel)});
    // The destination names are built, so the table keeps its own copies of them.
    static const QList<QByteArray> destinations = [] {
        QList<QByteArray> names;
        for (int i = 0; i < AdcCommandTable::Destinations; ++i)
            names.append(AdcCommandTable::destination(i).toLatin1());
        return names;
    }();
    for (int i = 0; i < AdcCommandTable::Destinations; ++i)
        t.append({destinations[i].constData(), K::Popup, i, on(&AdcPage::destination)});
    const QList<AdcDivider>& dividers = AdcCommandTable::dividers();
    for (int i = 0; i < dividers.size(); ++i)
        t.append({dividers[i].command, K::Popup, i, on(&AdcPage::divider)});
    for (const AdcRadio& r : AdcCommandTable::radios())
        t.append({r.command, K::Radio, 0, on(r.radio)});
    t.append({"External_Vref_set", K::Field, 0, on(&AdcPage::voltage)});
    t.append({"Burst_count_set", K::Field, 0, on(&AdcPage::burst)});
    t.append({"OCR0A_for_ADC_set", K::Field, 0, on(&AdcPage::cycle)});
    return t;
}

} // namespace

const QList<AdcChannel>& AdcCommandTable::channels()
{
    // The converter's own codes: 8 the temperature sensor, 14 the band-gap, 15 ground.
    static const QList<AdcChannel> t = {
        // Channels 0 to 5 are the pins PC0 to PC5, PIO pins 15 down to 10.
        {"Select_ADC_ch", -1, -1, false},  {"Select_ADC_ch_0", 0, 15, false},
        {"Select_ADC_ch_1", 1, 14, false}, {"Select_ADC_ch_2", 2, 13, false},
        {"Select_ADC_ch_3", 3, 12, false}, {"Select_ADC_ch_4", 4, 11, true},
        {"Select_ADC_ch_5", 5, 10, true},  {"Select_ADC_ch_6", 6, -1, false},
        {"Select_ADC_ch_7", 7, -1, false}, {"Select_Temperature", 8, -1, false},
        {"Select_Vbg", 14, -1, false},     {"Select_GND", 15, -1, false},
    };
    return t;
}

const QList<AdcDivider>& AdcCommandTable::dividers()
{
    // The heading leaves the slowest clock, never none, so the rate is always defined after it.
    static const QList<AdcDivider> t = {
        {"ADC_CTC0_DivideVal", 1024, false},   {"ADC_CTC0_DivideVal_1", 1, true},
        {"ADC_CTC0_DivideVal_8", 8, true},     {"ADC_CTC0_DivideVal_64", 64, true},
        {"ADC_CTC0_DivideVal_256", 256, true}, {"ADC_CTC0_DivideVal_1024", 1024, true},
    };
    return t;
}

const QList<AdcRadio>& AdcCommandTable::radios()
{
    using M = shared::Module1;
    using P = ui::AdcPage;
    // "Continue" is never enabled, so it never records; a replayed row chooses it without moving
    // the tick mark either.
    static const QList<AdcRadio> t = {
        {"RadioButton8_Action", &P::internalVref, "ADC_vref_is_Internal", true, &P::voltage, false, "1.1",
         &M::Vref_mode, 3},
        {"RadioButton7_Action", &P::externalVref, "ADC_vref_is_External", true, &P::voltage, true, "5.0",
         &M::Vref_mode, 1},
        {"RadioButton5_Action", &P::burstMode, "ADC_Burst_mode_on", true, &P::burst, true, nullptr,
         &M::Sampling_mode, 1},
        {"RadioButton9_Action", &P::oneTime, "ADC_one_time_mode_on", true, &P::burst, false, nullptr,
         &M::Sampling_mode, 2},
        {"RadioButton6_Action", &P::continueMode, "ADC_Continue_mode_on", false, &P::burst, false, nullptr,
         &M::Sampling_mode, 0},
    };
    return t;
}

QString AdcCommandTable::destination(int index)
{
    if (index == 0)
        return QStringLiteral("Select_ADC_Destination");
    if (index > 0 && index < Destinations)
        return QStringLiteral("ADC_Destination_reg") + QString::number(index - 1);
    return QString();
}

const QList<AdcCommand>& AdcCommandTable::settings()
{
    static const QList<AdcCommand> t = build();
    return t;
}

QString AdcCommandTable::commandFor(const ui::WindowPages& pages, const kit::Control* control, int index)
{
    return script::record::PanelCommand::commandFor(settings(), pages, control, index);
}

const AdcCommand* AdcCommandTable::find(const QString& command)
{
    return script::record::PanelCommand::find(settings(), command);
}

QString AdcCommandTable::group()
{
    return QStringLiteral("ADC_panel_and_Push_0");
}

QString AdcCommandTable::pushGroup()
{
    return QStringLiteral("ADC_panel_and_Push_1");
}

QString AdcCommandTable::start()
{
    return QStringLiteral("ADC_conv_start");
}

QString AdcCommandTable::stop()
{
    return QStringLiteral("ADC_conv_stop");
}

} // namespace peripherals::adc
