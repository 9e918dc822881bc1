#include "app/Application.h"

#include "app/AppContext.h"
#include "app/ProgramHandlers.h"
#include "kit/HandlerTable.h"
#include "platform/ElapsedTickClock.h"
#include "platform/FixedProgramFolder.h"
#include "platform/ProcessShellRunner.h"
#include "platform/QtDialogs.h"
#include "platform/QtSerialLink.h"
#include "ui/main_window/MainWindow.h"

#include <QApplication>

namespace app {

int Application::run(QApplication& qt)
{
    platform::QtSerialLink serial;
    platform::ProcessShellRunner shell;
    platform::QtDialogs dialogs;
    platform::ElapsedTickClock clock;
    platform::FixedProgramFolder folder;
    AppContext context;
    context.services = platform::Services{&serial, &shell, &dialogs, &clock, &folder};
    kit::HandlerTable handlers;
    addProgramHandlers(handlers, context);
    ui::MainWindow window(context.services, handlers);
    context.window = &window;
    context.form = &window.form();
    window.show();
    return qt.exec();
}

} // namespace app
