#pragma once

#include "script/record/PanelCommand.h"

#include <QList>
#include <QString>

namespace peripherals::spi_i2c {

using SpiCommand = script::record::PanelCommand;

// The tab's command names, the one source for its recorders and its replayers: what a handler
// records is looked up here, and a replay that reads this table finds every recorded name.
class SpiCommandTable
{
public:
    // Every settings command, in the order the settings replay tests them (recorded with group()).
    static const QList<SpiCommand>& settings();

    // The command a control of the tab records: a radio's or field's own, a popup's by its index.
    // Empty when the control or the index has none (a popup showing no item).
    static QString commandFor(const ui::WindowPages& pages, const kit::Control* control, int index = 0);
    // The entry for a command name; nullptr when the name is none of the tab's settings.
    static const SpiCommand* find(const QString& command);

    static QString group();        // "SPI_panel_and_Push_0": the settings rows, replayed without sending
    static QString executeGroup(); // "SPI_panel_and_Push_1": Execute, replayed by pressing it again
    static QString execute();      // "SPI_set_execute"
};

} // namespace peripherals::spi_i2c
