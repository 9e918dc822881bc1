#pragma once

#include "script/replay/ReplayAction.h"

#include <QList>

namespace script::replay {

// The peripheral panels' No Push replay tables, generated from each panel's own command table
// (the one its recorders write from), so that a recorded name always finds its replay.
class PanelNoPushTables
{
public:
    static const QList<ReplayAction>& pio(); // "PIO No Push": "PIO_panel_and_Push_0"
    static const QList<ReplayAction>& spi(); // "SPI No Push": "SPI_panel_and_Push_0"
    static const QList<ReplayAction>& adc(); // "ADC No Push": "ADC_panel_and_Push_0"
    static const QList<ReplayAction>& pwm(); // "PWM No Push": "PWM_panel_and_Push_0"
    static const QList<ReplayAction>& lcd(); // "LCD No Push": "LCD_panel_and_Push_0"

    // The I2C slave address as its entry takes it ("7" becomes "07"); nullopt where the entry
    // would answer with a message (a fault, or an address above 7F), whose messages are
    // i2cAddressMessages().
    static std::optional<QString> i2cAddress(const QString& val1);
    static QStringList i2cAddressMessages(const QString& val1);
    // The analog fields whose entry never refuses: the row's text as it stands.
    static std::optional<QString> unchanged(const QString& val1) { return val1; }
};

} // namespace script::replay
