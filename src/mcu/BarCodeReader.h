#pragma once

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace mcu {

// The MCU tab's bar code reader: "Enable BCR (Bar code reader)" puts the focus in the field the
// reader types into, and Return there, while the box is checked, loads the code's script.
class BarCodeReader
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);
};

} // namespace mcu
