#pragma once

#include "app/Application.h"
#include "support/FakeServices.h"

#include <memory>

namespace testsupport {

// The whole program on the fake services: opened as at launch, timers fired by hand.
struct AppRig
{
    AppRig()
    {
        services = fakes.services();
        application = std::make_unique<app::Application>(services);
        application->setManualTimers(true);
    }
    void open() { application->open(); }

    app::AppContext& context() { return application->context(); }
    app::Module1& m() { return application->context().m; }
    kit::Form& form() { return application->form(); }
    template <class T> T& get(const char* name) { return form().get<T>(QLatin1String(name)); }

    FakeServices fakes;
    platform::Services services;
    std::unique_ptr<app::Application> application;
};

} // namespace testsupport
