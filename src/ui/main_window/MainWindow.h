#pragma once

#include "kit/Form.h"
#include "ui/main_window/WindowPages.h"

#include <QMainWindow>

#include <memory>

namespace kit {
class HandlerTable;
}
namespace platform {
struct Services;
}

namespace ui {

// The program's one working window: frame, then every control of its design in design order.
class MainWindow : public QMainWindow
{
public:
    static constexpr int DesignWidth = 1366;
    static constexpr int DesignHeight = 668;
    static constexpr int MinimumWidth = 702;

    MainWindow(const platform::Services& services, const kit::HandlerTable& handlers);
    ~MainWindow() override;

    kit::Form& form() { return *form_; }
    const kit::Form& form() const { return *form_; }
    // Every page's controls, filled as the design made them.
    WindowPages& pages() { return pages_; }

    // Content width, the width the handlers speak of (704 compact, 1363 wide).
    int contentWidth() const;
    void setContentWidth(int width);

private:
    void layoutFrame();

    QWidget* canvas_;
    std::unique_ptr<kit::Form> form_;
    WindowPages pages_;
};

} // namespace ui
