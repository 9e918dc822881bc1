#pragma once

#include "platform/Services.h"
#include "support/FakeSerialLink.h"
#include "support/ManualClock.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingShell.h"
#include "support/SimBoard.h"
#include "support/TempProgramFolder.h"

namespace testsupport {

// The outside world for a test rig: a simulated board on a fake port, and fakes for the rest.
// The board is attached to the link from the start; the link offers one port.
struct FakeServices
{
    FakeServices();

    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    platform::Services services();

    // The character list the folder starts with: four entries, the last of twenty characters.
    static QByteArray characterList();

    // The board outlives the link that holds on to it.
    SimBoard board;
    FakeSerialLink serial;
    RecordingShell shell;
    RecordingDialogs dialogs;
    ManualClock clock;
    TempProgramFolder folder;
};

} // namespace testsupport
