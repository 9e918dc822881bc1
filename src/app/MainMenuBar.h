#pragma once

#include <QString>

class QMenuBar;
class QWidget;

namespace shared {
struct AppContext;
}

namespace app {

// The menu bar: File > Quit and the standard Edit commands; the hidden entries exist but never show.
class MainMenuBar
{
public:
    struct Item
    {
        const char* name;
        const char* parent; // "" for a top-level entry
        const char* text;
        const char* shortcut;
        bool visible;
    };
    static const Item Items[];
    static const int ItemCount;

    static QMenuBar* build(QWidget* window, shared::AppContext& context);
    // Edit > Clear in the main window: handled, and nothing changes.
    static bool editClear(shared::AppContext& context);
};

} // namespace app
