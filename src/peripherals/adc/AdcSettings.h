#pragma once

#include "peripherals/adc/AdcCommandTable.h"

#include <QList>
#include <QString>

#include <vector>

namespace kit {
class HandlerTable;
class TextField;
} // namespace kit
namespace shared {
struct AppContext;
}
namespace ui {
struct AdcPage;
}

namespace peripherals::adc {

// The "Analog" tab's settings as the user changes them: channel, destination and divider popups,
// the sampling-mode and reference radios, the burst, voltage and cycle fields and the cycle
// slider. Each keeps Module1's analog settings and the panel current, records its change under
// the settings group (the slider once the user's move of it is over, as its field) and sends
// nothing; Execute reads them when it builds the start request.
class AdcSettings
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static void channelChanged(shared::AppContext& context);
    static void destinationChanged(shared::AppContext& context);
    static void dividerChanged(shared::AppContext& context);
    static void radioChosen(shared::AppContext& context, const AdcRadio& radio);
    static void sliderChanged(shared::AppContext& context); // the cycle's slider
    // A move of the cycle's slider by the user, as it begins: a text left typed in the cycle field
    // is taken first.
    static void sliderMoveBegan(shared::AppContext& context);
    // A move of the cycle's slider by the user, once it is over: the cycle field's row.
    static void sliderSet(shared::AppContext& context);

    // One key handler for the three fields: Return or Tab corrects the text, runs the field's
    // own step, records the text and moves the tick mark. The key is never consumed.
    struct Entry
    {
        const char* handler; // the field's KeyDown
        kit::TextField* ui::AdcPage::*control;
        QString (*correct)(const QString&);
        void (*after)(shared::AppContext&);
    };
    static const QList<Entry>& entries();
    // The three fields, for a start or stop to take what they show.
    static std::vector<kit::TextField*> enteredFields(const shared::AppContext& context);
    static bool keyDown(shared::AppContext& context, const Entry& entry, const QString& key);

    // The divider's effect on the panel, from the divider popup's index: the cycle controls, the divider
    // and the rate label. The SPI / I2C tab's start-register popup runs it too.
    static void applyDivider(shared::AppContext& context);
    // The rate label from Module1's divider and cycle.
    static void showRate(shared::AppContext& context);

    // The refusal of a channel whose pin the slave bus takes; the role choice shows it too.
    static QString slaveChannelMessage(int channel);

private:
    static void moveSlider(shared::AppContext& context); // the cycle field's own step
};

} // namespace peripherals::adc
