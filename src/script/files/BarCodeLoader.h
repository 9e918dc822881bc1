#pragma once

#include <QString>

namespace shared {
struct AppContext;
}

namespace script::files {

// The bar-code loader of the MCU tab: Return in TextField239 while "Enable BCR" (CheckBox137) is
// checked replaces the script list with the script file "Scripts/" + code + ".txt".
class BarCodeLoader
{
public:
    // TextField239_KeyDown; never consumes the key.
    static void keyDown(shared::AppContext& c, const QString& key);
    // CheckBox137_Action
    static void focusField(shared::AppContext& c);
};

} // namespace script::files
