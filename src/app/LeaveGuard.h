#pragma once

#include <QObject>

#include <functional>

namespace shared {
struct AppContext;
}

namespace app {

// Leaving while a command of the "Firm." page runs (the window's close button, or Quit, which
// closes the window first): the window stays, showing the page that says the program will close
// once the command has ended, and the program leaves right after the command's end line. The
// command is never stopped, and a user who sees a closed window must not think it is over.
class LeaveGuard : public QObject
{
public:
    LeaveGuard(shared::AppContext& context, std::function<void()> leave, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    shared::AppContext& context_;
    std::function<void()> leave_;
};

} // namespace app
