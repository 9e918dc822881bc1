#pragma once

#include "shared/Module1.h"
#include "script/record/PanelCommand.h"

#include <QList>
#include <QString>

namespace kit {
class RadioButton;
class TextField;
} // namespace kit
namespace ui {
struct AdcPage;
}

namespace peripherals::adc {

using AdcCommand = script::record::PanelCommand;

// The channel popup's items, by index.
struct AdcChannel
{
    const char* command;
    int mux;           // Module1.AD_MUX; -1 leaves it as it is (the heading)
    int pin;           // the PIO pin whose edit box it locks while chosen (a PORTC pin); -1: none
    bool slaveRefused; // PC4 and PC5 carry the bus to the slaves
};

// The divider popup's items, by index.
struct AdcDivider
{
    const char* command;
    int divider;       // Module1.CTC0_DivideVal
    bool cycleEnabled; // the cycle field and its slider
};

// The sampling-mode and reference radios: one family, each selecting one value of one property
// and setting its field's state.
struct AdcRadio
{
    const char* handler; // the radio's Action
    kit::RadioButton* ui::AdcPage::*radio;
    const char* command;
    bool stamps;                         // moves Module1.Temp_TICK_Time on
    kit::TextField* ui::AdcPage::*field; // enabled or disabled while this radio is selected
    bool fieldEnabled;
    const char* fieldText; // the text the field takes whatever the radio's value; nullptr: kept
    int shared::Module1::*property;
    int value;
};

// The tab's command names, the one source for its recorders and its replayers: what a handler
// records is looked up here, and a replay that reads this table finds every recorded name.
class AdcCommandTable
{
public:
    static const QList<AdcChannel>& channels();
    static const QList<AdcDivider>& dividers();
    static const QList<AdcRadio>& radios();
    // The destination popup: "Select_ADC_Destination" for the heading, "ADC_Destination_reg<n>" for IREG[n]
    // at n + 1; empty outside the popup's items.
    static QString destination(int index);
    static constexpr int Destinations = 16;

    // Every settings command, in the order the settings replay tests them (recorded with group()).
    static const QList<AdcCommand>& settings();
    // The command a control of the tab records: a radio's or field's own, a popup's by its index.
    // Empty when the control or the index has none.
    static QString commandFor(const ui::WindowPages& pages, const kit::Control* control, int index = 0);
    // The entry for a command name; nullptr when the name is none of the tab's settings.
    static const AdcCommand* find(const QString& command);

    static QString group();     // "ADC_panel_and_Push_0": the settings rows, replayed without sending
    static QString pushGroup(); // "ADC_panel_and_Push_1": Execute and Stop, replayed by pressing them
    static QString start();     // "ADC_conv_start"
    static QString stop();      // "ADC_conv_stop"
};

} // namespace peripherals::adc
