#pragma once

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace script::play {

// The two switches below the script list: "Fail Stop" and "Inherit Values".
class PlaySwitches
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static void failStopChanged(shared::AppContext& context);      // CheckBox106_Action
    static void inheritValuesChanged(shared::AppContext& context); // CheckBox139_Action

    static constexpr const char* InheritMark = "Inherit_REG's_Values";
    // The Fail Stop rows, recorded by the box and replayed by the MCU No Push replayer.
    static constexpr const char* FailStopOn = "FAIL_STOP_on";
    static constexpr const char* FailStopOff = "FAIL_STOP_off";
};

} // namespace script::play
