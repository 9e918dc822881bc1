// A slave scan and a command of the "Firm." page (an update's programmer, or a command typed into
// the command box) each hold the board's line while they run, so whichever comes second is refused
// with words that name the first, and nothing of it begins: the scan that runs ends "Done" with
// exactly the slaves that answer, the command that runs runs, and nothing is left disabled.
#include "firmware/FirmwareTexts.h"
#include "kit/TextArea.h"
#include "mcu/McuTexts.h"
#include "mcu/ScanRig.h"
#include "support/SelectedSlaves.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

enum class Command
{
    Update,     // "Update Firm."
    CommandBox, // a command typed into the command box
};

struct BesideCase
{
    const char* role; // the master role's radio button
    Command command;
    bool commandFirst;
};

std::string caseName(const BesideCase& k)
{
    return std::string(QLatin1String(k.role) == QLatin1String("RadioButton10") ? "RaspiMaster_"
                                                                               : "MbedMaster_") +
           (k.command == Command::Update ? "UpdateFirm_" : "CommandBox_") +
           (k.commandFirst ? "CommandFirst" : "ScanFirst");
}

void PrintTo(const BesideCase& k, std::ostream* os)
{
    *os << caseName(k);
}

class ScanBesidePageCommand : public ::testing::TestWithParam<BesideCase>
{
protected:
    void SetUp() override
    {
        // What an update needs to start its programmer.
        ASSERT_FALSE(rig.fakes.folder.writeFile(QStringLiteral("make_flash_Ras.bat"), "avrdude\n").isEmpty());
        ASSERT_FALSE(
            rig.fakes.folder.writeFile(QStringLiteral("AVR_firmware/main.hex"), ":00000001FF\n").isEmpty());
        rig.open(GetParam().role);
        rig.setPresent({0, 1, 3});
        ASSERT_TRUE(rig.scanButton().enabled());
    }

    // The command of the row, as the user starts it. A command that starts keeps running until the
    // test ends it.
    void startCommand()
    {
        if (GetParam().command == Command::Update) {
            rig.get<kit::PopupMenu>("PopupMenu40").setListIndex(2);
            rig.get<kit::PopupMenu>("PopupMenu41").setListIndex(2);
            rig.get<kit::CheckBox>("CheckBox134").setValue(true);
            rig.fakes.dialogs.clear(); // the arming's own warning
            rig.get<kit::PushButton>("PushButton72").push();
        } else {
            rig.enter("TextField219", QStringLiteral("sleep 1000"));
        }
    }
    bool commandRunning() { return rig.context().programmerRunning; }
    QString output() { return rig.get<kit::TextArea>("TextArea2").text(); }

    // Lets every answer come and every silent probe time out until the scan has ended, then checks
    // that it ended "Done" with slaves 0, 1 and 3 found, each with its own version, and no line left
    // low.
    void expectScanDone()
    {
        ASSERT_TRUE(rig.runScan());
        EXPECT_EQ(rig.get<kit::Label>("Label1").text(), mcu::McuTexts::done());
        EXPECT_EQ(rig.fakes.dialogs.lastMessage(), mcu::McuTexts::scanDoneMessage(3));
        const QList<int> answered{0, 1, 3};
        EXPECT_EQ(rig.found(), answered);
        EXPECT_EQ(rig.versionsShown(), testsupport::ScanRig::ownVersions(answered));
        EXPECT_EQ(rig.m().SLAVE_COUNT, 3);
        EXPECT_TRUE(rig.clearButton().enabled());
        EXPECT_TRUE(testsupport::selectedSlaves(rig.fakes.shell.commands()).isEmpty());
    }

    testsupport::ScanRig rig;
};

TEST_P(ScanBesidePageCommand, TheSecondIsRefusedAndTheFirstRunsToItsEnd)
{
    const BesideCase& k = GetParam();
    const bool update = k.command == Command::Update;
    if (k.commandFirst) {
        startCommand();
        ASSERT_TRUE(commandRunning());
        rig.fakes.dialogs.clear();
        rig.fakes.shell.clear();
        rig.fakes.serial.clearWritten();
        const QString status = rig.get<kit::Label>("Label1").text();
        const int progress = rig.get<kit::ProgressBar>("ProgressBar2").value();

        rig.scanButton().push();

        EXPECT_EQ(rig.fakes.dialogs.messages(),
                  QStringList{update ? firmware::FirmwareTexts::inProgressMessage()
                                     : firmware::FirmwareTexts::commandRunningMessage()});
        EXPECT_EQ(rig.m().SLAVE_SCAN_MODE, 0) << "no scan began";
        EXPECT_TRUE(rig.fakes.serial.writes().isEmpty()) << "nothing sent";
        EXPECT_TRUE(rig.fakes.shell.commands().isEmpty()) << "no select line moved";
        EXPECT_TRUE(rig.scanButton().enabled());
        EXPECT_EQ(rig.get<kit::Label>("Label1").text(), status);
        EXPECT_EQ(rig.get<kit::ProgressBar>("ProgressBar2").value(), progress);
        for (int n = 0; n < 8; ++n)
            EXPECT_TRUE(rig.function(n).enabled()) << "slave " << n << "'s function";

        // Once the command has ended, the same press scans.
        rig.fakes.shell.endRunning(testsupport::RecordingShell::exited(0));
        rig.fakes.dialogs.clear();
        rig.scanButton().push();
        expectScanDone();
        return;
    }

    rig.scanButton().push();
    rig.fakes.serial.deliverPending();
    ASSERT_EQ(rig.m().SLAVE_SCAN_MODE, 1);
    ASSERT_EQ(rig.m().ACCESS_SLAVE_NUM, 2) << "slave 2's probe waits for its time-out";
    const QString shown = output();

    startCommand();

    EXPECT_FALSE(commandRunning());
    EXPECT_TRUE(rig.fakes.shell.startedCommands().isEmpty()) << "nothing started";
    if (update) {
        EXPECT_EQ(rig.fakes.dialogs.messages(), QStringList{firmware::FirmwareTexts::scanRunningMessage()});
        EXPECT_TRUE(rig.get<kit::CheckBox>("CheckBox134").value()) << "the update stays armed";
    } else {
        EXPECT_TRUE(rig.fakes.dialogs.messages().isEmpty());
        EXPECT_EQ(output(), shown + firmware::FirmwareTexts::scanRunningBoxNotice() + QLatin1Char('\n'));
    }
    expectScanDone();

    // Once the scan has ended the command runs, and after it a new scan does too.
    rig.fakes.shell.clear();
    startCommand();
    EXPECT_TRUE(commandRunning());
    EXPECT_EQ(rig.fakes.shell.startedCommands().size(), 1);
    rig.fakes.shell.endRunning(testsupport::RecordingShell::exited(0));
    rig.clearButton().push();
    rig.fakes.dialogs.clear();
    rig.scanButton().push();
    expectScanDone();
}

std::vector<BesideCase> besideCases()
{
    std::vector<BesideCase> out;
    for (const char* role : {"RadioButton10", "RadioButton12"})
        for (const Command command : {Command::Update, Command::CommandBox})
            for (const bool commandFirst : {true, false})
                out.push_back({role, command, commandFirst});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Orders, ScanBesidePageCommand, ::testing::ValuesIn(besideCases()),
                         [](const auto& info) { return caseName(info.param); });

} // namespace
