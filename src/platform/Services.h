#pragma once

namespace platform {

class SerialLink;
class ShellRunner;
class Dialogs;
class TickClock;
class ProgramFolder;

// The outside world as the handlers see it. The program wires the real implementations, the tests
// their fakes.
struct Services
{
    SerialLink* serial = nullptr;
    ShellRunner* shell = nullptr;
    Dialogs* dialogs = nullptr;
    TickClock* clock = nullptr;
    ProgramFolder* folder = nullptr;
};

} // namespace platform
