#include "app/Application.h"

#include "app/LeaveGuard.h"
#include "app/MainMenuBar.h"
#include "app/ProgramHandlers.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/SerialPort.h"
#include "mcu/SelectLines.h"
#include "mcu/SlaveSelection.h"
#include "peripherals/lcd/CharacterList.h"
#include "registers/AwaitedRegisterRead.h"
#include "script/edit/LineEditorRows.h"
#include "script/files/BinaryScriptList.h"
#include "ui/main_window/WindowPages.h"
#include "platform/ElapsedTickClock.h"
#include "platform/FixedProgramFolder.h"
#include "platform/ProcessShellRunner.h"
#include "platform/QtDialogs.h"
#include "platform/QtSerialLink.h"
#include "platform/ShellRunner.h"
#include "transport/PacketArea.h"
#include "ui/main_window/MainWindow.h"
#include "shared/UserMessage.h"
#include "app/OwnerWiring.h"

#include <QApplication>

namespace app {

Application::Application(const platform::Services& services)
    // Not quit(): that would close the window, and with it the command's end line, at once.
    : leave_([] { QCoreApplication::exit(0); })
{
    context_.services = services;
    addProgramHandlers(handlers_, context_);
}

Application::~Application()
{
    // The program is leaving already: a command that ends now has nothing more to wait for.
    context_.leaveAfterProgrammer = nullptr;
    // A programmer left running reports its end into the window; that must happen while there is one.
    if (context_.form && context_.services.shell)
        context_.services.shell->finishLeftRunning();
    context_.form = nullptr;
    releaseOwners(context_);
    context_.pages = nullptr;
    context_.window = nullptr;
}

int Application::run(QApplication& qt)
{
    platform::QtSerialLink serial;
    platform::ProcessShellRunner shell;
    platform::QtDialogs dialogs;
    platform::ElapsedTickClock clock;
    platform::FixedProgramFolder folder;
    Application application(platform::Services{&serial, &shell, &dialogs, &clock, &folder});
    application.open();
    const int rc = qt.exec();
    application.close();
    return rc;
}

void Application::open()
{
    context_.m.assignStartValues();
    window_ = std::make_unique<ui::MainWindow>(context_.services, handlers_);
    context_.window = window_.get();
    context_.form = &window_->form();
    context_.pages = &window_->pages();
    wireOwners(context_);
    mcu::SlaveSelection::guardBoxes(context_);
    registers::AwaitedRegisterRead::guard(context_);
    script::files::BinaryScriptList::guard(context_);
    script::edit::LineEditorRows::followKeys(context_);
    peripherals::lcd::CharacterList::guard(context_);
    context_.form->setManualTimers(manualTimers_);
    window_->setMenuBar(MainMenuBar::build(window_.get(), context_));
    auto* leaveGuard = new LeaveGuard(
        context_, [this] { leave_(); }, window_.get());
    window_->installEventFilter(leaveGuard);
    window_->show();
    context_.packetArea().ports->open();
    windowOpened(context_);
    window_->setContentWidth(CompactWidth);
    context_.m.SLAVE_SCAN_is_done = 0;
    context_.m.CONNECT_PON = 0;
}

void Application::windowOpened(shared::AppContext& c)
{
    const auto& area = c.pages->script;
    area.loadBinaryList->setEnabled(true);
    area.loadBinaryList->push();
    auto& binaryList = area.binaryList;
    if (binaryList->listCount() > 0)
        binaryList->setListIndex(0);

    mcu::SelectLines::run(c, mcu::SelectLines::pinsToOutput());

    area.labelTable->addEmptyRows(LabelTableRows);
    // The script list never sorts: its row order is the script.
    c.pages->lcd.loadCharacters->push();
}

void Application::toggleWidth(shared::AppContext& c)
{
    c.window->setContentWidth(c.window->contentWidth() == CompactWidth ? WideWidth : CompactWidth);
}

void Application::close()
{
    stopBoardWork();
    auto* shell = context_.services.shell;
    // The program is leaving already: a command that ends now has nothing more to wait for.
    context_.leaveAfterProgrammer = nullptr;
    if (shell) {
        // A firmware programmer still writing the flash is never cut short by leaving.
        shell->finishLeftRunning();
        // Lines high first: no slave is selected while they are still driven.
        shell->run(mcu::SelectLines::closeLevelLine());
        shell->run(mcu::SelectLines::pinsToInput());
    }
    shared::showMessage(context_, releasedMessage());
}

void Application::stopBoardWork()
{
    if (!context_.form)
        return;
    // The message below waits in an event loop of its own, where a play's replies and resumes, a
    // scan's steps and a request's time-out would otherwise go on writing to the board behind it.
    context_.form->stopTimers();
    context_.play.cancelResume();
    // Closed before the message says the ports are released: the port and its lock go now.
    context_.packetArea().serial->close();
}

QString Application::releasedMessage()
{
    return QStringLiteral("AVR マイコンとのインターフェース用に使用していたポートを全て解放しました。");
}

} // namespace app
