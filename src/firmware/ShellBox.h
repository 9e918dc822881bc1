#pragma once

#include <QString>

namespace shared {
struct AppContext;
}

namespace firmware {

// The "Firm." page's shell command box: Return or Tab runs its text as the page's command
// (PageCommand), and the output box shows what the command writes as it comes, then its end.
class ShellBox
{
public:
    static void keyDown(shared::AppContext& c, const QString& key); // TextField219_KeyDown
    static void whichIsAvrdude(shared::AppContext& c);              // PushButton79_Action
    static QString whichLine() { return QStringLiteral("which is avrdude"); }
};

} // namespace firmware
