#pragma once

#include "peripherals/spi_i2c/SpiCommandTable.h"

#include <QList>

namespace kit {
class HandlerTable;
}
namespace kit {
class PopupMenu;
class RadioButton;
} // namespace kit
namespace shared {
struct AppContext;
}
namespace ui {
struct SpiPage;
}

namespace peripherals::spi_i2c {

// The "SPI / I2C" tab's settings as the user changes them: the clock, operation, start-register
// and transfer-count popups, the mode and data-source radios, the eight data bytes and the I2C
// slave address. Each records its change under the settings group and sends nothing; Execute
// reads the controls when it builds the request.
class SpiSettings
{
public:
    using Step = void (*)(shared::AppContext&);

    // One popup or radio. A run is: `before`, the recording (a popup while recording is on; a
    // radio only while it is enabled, selected and recording is on), the tick stamp, `after`.
    struct Setting
    {
        const char* handler;   // the popup's Change or the radio's Action
        SpiCommand::Kind kind; // Popup or Radio
        // The page's popup or radio, as the kind says.
        kit::PopupMenu* ui::SpiPage::*popup = nullptr;
        kit::RadioButton* ui::SpiPage::*radio = nullptr;
        Step before = nullptr;
        Step after = nullptr;
    };
    static const QList<Setting>& settings();

    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static void settingChanged(shared::AppContext& context, const Setting& setting);
    // The eight data fields share one routine; byte `byte`'s field finds its command in the table.
    static bool dataKeyDown(shared::AppContext& context, int byte, const QString& key);
    // The I2C slave address field.
    static bool addressKeyDown(shared::AppContext& context, const QString& key);

    // The steps around the recording.
    static void relabelAddresses(shared::AppContext& context);  // labels follow the start register
    static void noteCount(shared::AppContext& context);         // Module1.SPI_count_ListIndex_pre
    static void enableByCount(shared::AppContext& context);     // the first n data fields, n the count
    static void lockDataFields(shared::AppContext& context);    // all eight disabled
    static void disableSlaveBoxes(shared::AppContext& context); // the MCU tab's slave boxes
};

} // namespace peripherals::spi_i2c
