// Renders every page of the main window, drawn wide, to PNG files for a look by eye:
//   tindral_screens OUTPUT_FOLDER
#include "shared/AppContext.h"
#include "app/ProgramHandlers.h"
#include "kit/HandlerTable.h"
#include "kit/TabPanel.h"
#include "platform/ElapsedTickClock.h"
#include "platform/FixedProgramFolder.h"
#include "platform/ProcessShellRunner.h"
#include "platform/QtDialogs.h"
#include "platform/QtSerialLink.h"
#include "support/DisplayPlatform.h"
#include "ui/main_window/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

int main(int argc, char** argv)
{
    // Without a display the pages are rendered offscreen, as the benchmark does.
    testsupport::chooseDisplayPlatform();
    QApplication qt(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");
    QDir().mkpath(out);
    platform::QtSerialLink serial;
    platform::ProcessShellRunner shell;
    platform::QtDialogs dialogs;
    platform::ElapsedTickClock clock;
    platform::FixedProgramFolder folder;
    platform::Services services{&serial, &shell, &dialogs, &clock, &folder};
    shared::AppContext context;
    context.services = services;
    kit::HandlerTable handlers;
    app::addProgramHandlers(handlers, context);
    ui::MainWindow window(services, handlers);
    window.show();
    window.setContentWidth(1363);
    qt.processEvents();
    auto* tabs = window.form().tabPanel();
    const int pages = tabs ? tabs->pageCount() : 1;
    for (int p = 0; p < pages; ++p) {
        if (tabs)
            tabs->setValue(p, kit::Fire::Never);
        qt.processEvents();
        window.grab().save(QStringLiteral("%1/page%2.png").arg(out).arg(p, 2, 10, QLatin1Char('0')));
    }
    return 0;
}
