#pragma once

#include "peripherals/spi_i2c/SpiRequest.h"

#include <vector>

namespace kit {
class HandlerTable;
class TextField;
} // namespace kit
namespace shared {
struct AppContext;
}

namespace peripherals::spi_i2c {

// The "SPI / I2C" tab's Execute: the request built from the tab as it stands goes
// out through Send, and is recorded so that a replay presses Execute again.
class SpiExecute
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static void execute(shared::AppContext& context);
    // The tab's controls, the role and the packet number as the builder takes them.
    static SpiRequest::Input input(const shared::AppContext& context);
    // The data bytes the transfer count leaves enabled, which the register tab's shortcut sends.
    static std::vector<kit::TextField*> dataFields(const shared::AppContext& context);
    // With the slave address too while I2C enables it: what Execute builds its request from.
    static std::vector<kit::TextField*> enteredFields(const shared::AppContext& context);
};

} // namespace peripherals::spi_i2c
