#include "shared/UserMessage.h"

#include "shared/AppContext.h"
#include "platform/Dialogs.h"

namespace shared {

void showMessage(const AppContext& c, const QString& text)
{
    if (c.services.dialogs)
        c.services.dialogs->message(text);
}

} // namespace shared
