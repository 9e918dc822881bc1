#pragma once

#include "kit/DesignRecord.h"
#include "kit/Form.h"
#include "kit/HandlerTable.h"
#include "peripherals/motor/MechanicalWindow.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace shared {
struct AppContext;
}

namespace peripherals::motor {

// The mechanical settings window: step angle, gear ratio and travel per pitch of the three motors.
// Its controls and handlers have names of their own that clash with the main window's, so it keeps
// its own form and handler table. One instance at most: made on first use, hidden by "Back to main"
// with everything kept, gone with its texts when closed from the title bar.
class Window2 : public QWidget
{
public:
    static constexpr int DesignWidth = 622;
    static constexpr int DesignHeight = 263;

    Window2(shared::AppContext& context, QWidget* parent);
    ~Window2() override;

    kit::Form& form() { return *form_; }
    const kit::HandlerTable& handlers() const { return handlers_; }
    // The window's controls its handlers use, filled as it is built.
    const MechanicalWindow& controls() const { return controls_; }

    static std::vector<kit::DesignRecord> design(MechanicalWindow& controls);

    // The window, made (and so shown) when there is none; nullptr is never returned.
    static Window2& instance(shared::AppContext& context);
    // The window if one exists.
    static Window2* existing(shared::AppContext& context);
    // Made when needed, shown and brought to the front; the main window stays usable.
    static void open(shared::AppContext& context);

    static void backToMain(shared::AppContext& context);                   // "Back to main"
    static void rackGearChanged(shared::AppContext& context, bool ticked); // "Use rack gire"

private:
    void addHandlers(shared::AppContext& context);

    kit::HandlerTable handlers_;
    std::unique_ptr<kit::Form> form_;
    MechanicalWindow controls_;
};

} // namespace peripherals::motor
