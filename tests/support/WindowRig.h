#pragma once

#include "kit/HandlerTable.h"
#include "support/FakeServices.h"
#include "ui/main_window/MainWindow.h"

#include <memory>

namespace testsupport {

// The main window built offscreen on the fake services, with timers the test fires by hand.
// Add handlers to `handlers` before build().
struct WindowRig
{
    void build()
    {
        services = fakes.services();
        window = std::make_unique<ui::MainWindow>(services, handlers);
        window->form().setManualTimers(true);
    }
    kit::Form& form() { return window->form(); }
    template <class T> T& get(const char* name) { return form().get<T>(QLatin1String(name)); }

    FakeServices fakes;
    platform::Services services;
    kit::HandlerTable handlers;
    std::unique_ptr<ui::MainWindow> window;
};

} // namespace testsupport
