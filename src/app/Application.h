#pragma once

#include "shared/AppContext.h"
#include "kit/HandlerTable.h"

#include <functional>
#include <memory>
#include <utility>

class QApplication;

namespace app {

// The program's life: open (shared defaults, the main window, its opening steps), the compact and
// wide widths, and close (the board's work stopped, its port closed, the slave select lines
// released).
class Application
{
public:
    static constexpr int CompactWidth = 704;
    static constexpr int WideWidth = 1363;
    static constexpr int LabelTableRows = 16384;

    explicit Application(const platform::Services& services);
    ~Application();

    // Starts the real program and runs it to its end.
    static int run(QApplication& qt);

    void open();  // the application's open event
    void close(); // the application's close event

    shared::AppContext& context() { return context_; }
    ui::MainWindow& window() { return *window_; }
    kit::Form& form() { return *context_.form; }
    // Tests drive the timers by hand; call before open().
    void setManualTimers(bool manual) { manualTimers_ = manual; }
    // How the program leaves once a command that held up leaving has ended: the event loop is
    // left, the window still showing the command's end line. Tests note it instead.
    void setLeave(std::function<void()> leave) { leave_ = std::move(leave); }

    static void windowOpened(shared::AppContext& context); // the main window's open event
    static void toggleWidth(shared::AppContext& context);  // DisclosureTriangle1_Action
    static QString releasedMessage();

private:
    // Leaving has begun: nothing more is sent, no timer of the window runs, the port is closed.
    void stopBoardWork();

    shared::AppContext context_;
    kit::HandlerTable handlers_;
    std::unique_ptr<ui::MainWindow> window_;
    bool manualTimers_ = false;
    std::function<void()> leave_;
};

} // namespace app
