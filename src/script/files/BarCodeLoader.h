#pragma once

namespace kit {
class TextField;
}
namespace shared {
struct AppContext;
}

namespace script::files {

// The bar-code loader behind the MCU tab's reader: replaces the script list with the script file
// "Scripts/" + code + ".txt", the code being what the reader typed into its field.
class BarCodeLoader
{
public:
    static void load(shared::AppContext& c, kit::TextField& field);
};

} // namespace script::files
