#pragma once

#include <QString>

namespace shared {

struct AppContext;

// Shows the user a message and waits for it to be closed; a context without dialogs (one built
// for a test of something else) shows nothing.
void showMessage(const AppContext& context, const QString& text);

} // namespace shared
