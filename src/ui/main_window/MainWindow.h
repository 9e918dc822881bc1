#pragma once

#include "kit/Form.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>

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

    // While `stillBusy` answers true, the controls are drawn at most every RepaintIntervalMs
    // instead of after every change: a play changes the packet area for every row, and drawing
    // each change would cost more than the row's time on the line. Once `stillBusy` answers false
    // the window draws as usual again, at the latest one interval later.
    void holdRepaintsWhile(std::function<bool()> stillBusy);
    bool repaintsHeld() const { return bool(stillBusy_); }
    static constexpr int RepaintIntervalMs = 200;

    // Content width, the width the handlers speak of (704 compact, 1363 wide).
    int contentWidth() const;
    void setContentWidth(int width);

private:
    void layoutFrame();
    void repaintTick();
    void releaseRepaints();

    QWidget* canvas_;
    std::unique_ptr<kit::Form> form_;
    QTimer* repaintTimer_;
    std::function<bool()> stillBusy_;
};

} // namespace ui
