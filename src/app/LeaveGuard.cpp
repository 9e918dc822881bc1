#include "app/LeaveGuard.h"

#include "shared/AppContext.h"
#include "firmware/PageCommand.h"
#include "kit/TabPanel.h"
#include "ui/main_window/WindowPages.h"
#include "ui/main_window/DesignTables.h"

#include <QEvent>

#include <utility>

namespace app {

LeaveGuard::LeaveGuard(shared::AppContext& context, std::function<void()> leave, QObject* parent)
    : QObject(parent), context_(context), leave_(std::move(leave))
{
}

bool LeaveGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Close || !firmware::PageCommand::leaveWhenEnded(context_, leave_))
        return QObject::eventFilter(watched, event);
    // The notice and the command's end line are on the "Firm." page, whichever page was shown.
    context_.pages->tabs->setValue(ui::design::PageFirmware - 1);
    event->ignore();
    return true;
}

} // namespace app
