#include "app/MainMenuBar.h"
#include "kit/DisclosureTriangle.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "script/record/Recorder.h"
#include "support/AppRig.h"
#include "ui/main_window/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

const QString modeOutputs = QStringLiteral(
    "gpio -g mode 5 output;gpio -g mode 6 output;gpio -g mode 13 output;gpio -g mode 19 output;"
    "gpio -g mode 26 output;gpio -g mode 12 output;gpio -g mode 16 output;gpio -g mode 20 output");
const QString connectModes = QStringLiteral(
    "gpio -g mode 5 output;gpio -g mode 5 output;gpio -g mode 6 output;gpio -g mode 13 output;gpio -g mode 19 "
    "output;gpio -g mode 26 output;gpio -g mode 12 output;gpio -g mode 16 output;gpio -g mode 20 output");
const QString connectLevels = QStringLiteral(
    "gpio -g write 5 0;gpio -g write 5 0;gpio -g write 6 1;gpio -g write 13 1;gpio -g write 19 1;gpio -g write "
    "26 1;gpio -g write 12 1;gpio -g write 16 1;gpio -g write 20 1");

} // namespace

TEST(StartUp, OpensCompactWithDefaultsAndPreparedTables)
{
    testsupport::AppRig rig;
    rig.fakes.serial.setPortNames({QStringLiteral("ttyUSB0"), QStringLiteral("ttyAMA0")});
    rig.open();
    const auto& m = rig.m();
    EXPECT_EQ(m.xmt_sequence_num, 15);
    EXPECT_EQ(m.fix_sequence_num, 14);
    EXPECT_EQ(m.Auto_Play_Mode, 5);
    EXPECT_EQ(m.SET_PON, 0);
    EXPECT_EQ(m.COMP_MODE, QStringLiteral("XX"));
    EXPECT_EQ(m.Enable_d, 1);
    EXPECT_EQ(m.MicroStep_a, 3);
    EXPECT_EQ(m.Speed2, 65535);
    EXPECT_EQ(m.Sampling_mode, 2);
    EXPECT_EQ(m.Execute_loop_counter, 1);
    EXPECT_EQ(m.timer_action_state, 0);
    EXPECT_EQ(rig.get<kit::Label>("Label44").text(), QStringLiteral("F"));
    EXPECT_EQ(rig.get<kit::Label>("Label45").text(), QStringLiteral("?"));

    EXPECT_EQ(rig.application->window().contentWidth(), 704);
    auto& labels = rig.get<kit::Listbox>("Listbox5");
    ASSERT_EQ(labels.listCount(), 16384);
    EXPECT_EQ(labels.cell(16383, 0), QString());
    EXPECT_EQ(rig.fakes.shell.commands(), QStringList{modeOutputs});
    EXPECT_EQ(rig.get<kit::TextField>("TextField220").text(), modeOutputs);

    auto& ports = rig.get<kit::PopupMenu>("PopupMenu1");
    EXPECT_EQ(ports.items(), (QStringList{"ttyUSB0", "ttyAMA0"}));
    EXPECT_EQ(ports.listIndex(), -1);
    EXPECT_FALSE(ports.enabled()) << "usable only once a role is chosen";
    EXPECT_FALSE(rig.get<kit::Timer>("Timer1").isRunning());
    EXPECT_EQ(rig.get<kit::Listbox>("Listbox1").listCount(), 0);
}

TEST(StartUp, TriangleTogglesTheWidthByTheWidthAlone)
{
    testsupport::AppRig rig;
    rig.open();
    auto& window = rig.application->window();
    auto& triangle = rig.get<kit::DisclosureTriangle>("DisclosureTriangle1");
    std::vector<int> widths;
    for (int i = 0; i < 3; ++i) {
        triangle.click();
        widths.push_back(window.contentWidth());
    }
    EXPECT_EQ(widths, (std::vector<int>{1363, 704, 1363}));
    window.setContentWidth(900);
    triangle.click();
    EXPECT_EQ(window.contentWidth(), 704);
}

TEST(StartUp, ExitReleasesTheSelectLinesHighFirst)
{
    testsupport::AppRig rig;
    rig.open();
    rig.fakes.shell.clear();
    rig.application->close();
    EXPECT_EQ(rig.fakes.shell.commands(),
              (QStringList{QStringLiteral("gpio -g write 5 1;gpio -g write 6 1;gpio -g write 13 1;gpio -g write 19 "
                                          "1;gpio -g write 26 1;gpio -g write 12 1;gpio -g write 16 1;gpio -g write 20 1"),
                           QStringLiteral("gpio -g mode 5 input;gpio -g mode 6 input;gpio -g mode 13 input;gpio -g "
                                          "mode 19 input;gpio -g mode 26 input;gpio -g mode 12 input;gpio -g mode 16 "
                                          "input;gpio -g mode 20 input")}));
    EXPECT_EQ(rig.fakes.dialogs.lastMessage(),
              QStringLiteral("AVR マイコンとのインターフェース用に使用していたポートを全て解放しました。"));
}

TEST(StartUp, MenuBarShowsFileAndEditOnly)
{
    testsupport::AppRig rig;
    rig.open();
    QMenuBar* bar = rig.application->window().menuBar();
    QStringList visibleMenus;
    for (QAction* a : bar->actions())
        if (a->isVisible())
            visibleMenus << a->text();
    EXPECT_EQ(visibleMenus, (QStringList{"&File", "&Edit"}));
    auto* file = bar->findChild<QMenu*>(QStringLiteral("FileMenu"));
    auto* edit = bar->findChild<QMenu*>(QStringLiteral("EditMenu"));
    ASSERT_TRUE(file && edit);
    QStringList fileItems;
    for (QAction* a : file->actions())
        if (a->isVisible())
            fileItems << a->text() + QLatin1Char('|') + a->shortcut().toString();
    EXPECT_EQ(fileItems, QStringList{"Quit|Ctrl+Q"});
    QStringList editItems;
    for (QAction* a : edit->actions())
        editItems << (a->isSeparator() ? QStringLiteral("-") : a->text() + QLatin1Char('|') + a->shortcut().toString());
    EXPECT_EQ(editItems, (QStringList{"Undo|Ctrl+Z", "-", "Cut|Ctrl+X", "Copy|Ctrl+C", "Paste|Ctrl+V", "Clear|", "|", "|"}));
    EXPECT_TRUE(app::MainMenuBar::editClear(rig.context()));
}

namespace {

class ConnectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        rig.fakes.board.injectAlways(testsupport::SimBoard::Fault::noAnswer());
        rig.fakes.shell.clear();
    }
    void chooseRole(const char* radio)
    {
        rig.get<kit::RadioButton>(radio).setValue(true, kit::Fire::Never);
        rig.get<kit::PopupMenu>("PopupMenu1").setEnabled(true);
    }
    void connect() { rig.get<kit::PopupMenu>("PopupMenu1").setListIndex(0); }
    kit::PopupMenu& ports() { return rig.get<kit::PopupMenu>("PopupMenu1"); }
    // The user opens the port list and closes it again without a choice.
    void lookAtPorts()
    {
        ports().dropDown();
        ports().closeUp();
    }
    testsupport::AppRig rig;
};

} // namespace

TEST_F(ConnectTest, RunsTheSelectLinesAndArmsTheProbe)
{
    chooseRole("RadioButton11");
    connect();
    EXPECT_EQ(rig.fakes.shell.commands(), (QStringList{connectModes, connectLevels}));
    EXPECT_EQ(rig.m().CONNECT_PON, 1);
    EXPECT_EQ(rig.fakes.serial.openedIndex(), 0);
    EXPECT_TRUE(rig.get<kit::Timer>("Timer1").isRunning());
    EXPECT_EQ(rig.get<kit::Timer>("Timer1").period(), 1000);
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton1").enabled());
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton14").enabled());
    EXPECT_EQ(rig.get<kit::Listbox>("Listbox1").listCount(), 0) << "recording is off";
}

TEST_F(ConnectTest, LocksTheRoleChoice)
{
    struct Row
    {
        const char* role;
        bool scanEnabled;
        // PopupMenu61, PopupMenu60, RadioButton10, 11, 12, 15; -1 = left as it was
        int locks[6];
    };
    const Row rows[] = {
        {"RadioButton10", true, {0, 0, -1, 0, 0, 1}},
        {"RadioButton11", false, {0, 1, 0, -1, 0, 0}},
        {"RadioButton12", true, {0, 0, 0, 0, 1, 1}},
        {"RadioButton15", false, {0, 0, 0, 0, -1, -1}},
    };
    const char* names[6] = {"PopupMenu61", "PopupMenu60", "RadioButton10", "RadioButton11", "RadioButton12", "RadioButton15"};
    for (const Row& r : rows) {
        rig.application = std::make_unique<app::Application>(rig.services);
        rig.application->setManualTimers(true);
        rig.open();
        chooseRole(r.role);
        // A state no lock would produce, so "left as it was" is visible.
        for (const char* n : names)
            rig.get<kit::Control>(n).setEnabled(n != std::string("RadioButton12"));
        rig.get<kit::PushButton>("PushButton7").setEnabled(false);
        rig.get<kit::PushButton>("PushButton13").setEnabled(true);
        connect();
        for (int i = 0; i < 6; ++i) {
            const bool before = names[i] != std::string("RadioButton12");
            const bool expected = r.locks[i] < 0 ? before : r.locks[i] == 1;
            EXPECT_EQ(rig.get<kit::Control>(names[i]).enabled(), expected) << r.role << " " << names[i];
        }
        EXPECT_EQ(rig.get<kit::PushButton>("PushButton7").enabled(), r.scanEnabled) << r.role;
        EXPECT_EQ(rig.get<kit::PushButton>("PushButton13").enabled(), !r.scanEnabled) << r.role;
        EXPECT_TRUE(rig.get<kit::RadioButton>(r.role).value()) << "values never change";
    }
}

TEST_F(ConnectTest, FailedOpenChangesNothingElse)
{
    chooseRole("RadioButton11");
    rig.fakes.serial.setOpenError(2);
    connect();
    ASSERT_EQ(rig.fakes.dialogs.messages().size(), 1);
    EXPECT_TRUE(
        rig.fakes.dialogs.messages().first().startsWith(QStringLiteral("Couldn't open the device: 2\r")));
    EXPECT_TRUE(rig.fakes.shell.commands().isEmpty());
    EXPECT_EQ(rig.m().CONNECT_PON, 0);
    EXPECT_FALSE(rig.get<kit::Timer>("Timer1").isRunning());
    EXPECT_FALSE(rig.get<kit::PushButton>("PushButton1").enabled());
    EXPECT_EQ(ports().listIndex(), -1) << "no port is open, so none is shown as chosen";
}

TEST_F(ConnectTest, AfterAFailedOpenChoosingTheSamePortTriesAgain)
{
    using Fault = platform::SerialLink::OpenFault;
    const std::pair<int, Fault> failures[] = {
        {2, Fault::Busy},         {2, Fault::NoPermission}, {1, Fault::NotFound},
        {6, Fault::Unresponsive}, {11, Fault::Other},
    };
    for (const auto& [code, fault] : failures) {
        SCOPED_TRACE(code);
        rig.application = std::make_unique<app::Application>(rig.services);
        rig.application->setManualTimers(true);
        rig.open();
        chooseRole("RadioButton11");
        rig.fakes.dialogs.clear();
        rig.fakes.shell.clear();
        rig.fakes.serial.setOpenError(code, fault);
        const int opensBefore = rig.fakes.serial.openCount();
        connect();
        connect(); // still failing: tried again, and told again
        EXPECT_EQ(rig.fakes.serial.openCount(), opensBefore + 2);
        EXPECT_EQ(rig.fakes.dialogs.messages().size(), 2);
        EXPECT_EQ(ports().listIndex(), -1);

        // The cause mended (the other program quit, the adapter is back): the same choice connects.
        rig.fakes.serial.setOpenError(0);
        connect();
        EXPECT_TRUE(rig.fakes.serial.isOpen());
        EXPECT_EQ(ports().listIndex(), 0);
        EXPECT_EQ(rig.m().CONNECT_PON, 1);
        EXPECT_TRUE(rig.get<kit::PushButton>("PushButton1").enabled());
        EXPECT_EQ(rig.fakes.shell.commands(), (QStringList{connectModes, connectLevels}));
        ASSERT_TRUE(rig.get<kit::Timer>("Timer1").isRunning());
        rig.get<kit::Timer>("Timer1").fire();
        EXPECT_EQ(rig.fakes.serial.writes(), QList<QByteArray>{QByteArray::fromHex("31F0FF1D")})
            << "the first Connect that opens probes the version";
        rig.fakes.serial.clearWritten();
        EXPECT_EQ(rig.fakes.dialogs.messages().size(), 2);
    }
}

TEST_F(ConnectTest, ThePortListIsReadAfreshEachTimeTheUserOpensIt)
{
    chooseRole("RadioButton11");
    connect();
    rig.get<kit::Timer>("Timer1").fire(); // the version probe
    ASSERT_EQ(rig.m().timer_action_state, 1);
    rig.fakes.shell.clear();

    // An adapter plugged in after start-up comes in ahead of the open port: the list shows it, and
    // the chosen row moves with its port without connecting again.
    rig.fakes.serial.setPortNames({QStringLiteral("ttyACM0"), QStringLiteral("ttyUSB0")});
    EXPECT_EQ(ports().items(), QStringList{"ttyUSB0"}) << "read when the user opens the list, not before";
    lookAtPorts();
    EXPECT_EQ(ports().items(), (QStringList{"ttyACM0", "ttyUSB0"}));
    EXPECT_EQ(ports().text(), QStringLiteral("ttyUSB0"));
    EXPECT_EQ(rig.fakes.serial.openCount(), 1);
    EXPECT_TRUE(rig.fakes.shell.commands().isEmpty());
    EXPECT_EQ(rig.m().timer_action_state, 1) << "opening the list is no new start: no second probe";

    // The open port goes from the list; the adapter that comes back as ttyUSB1 can be chosen.
    rig.fakes.serial.setPortNames({QStringLiteral("ttyACM0"), QStringLiteral("ttyUSB1")});
    lookAtPorts();
    EXPECT_EQ(ports().items(), (QStringList{"ttyACM0", "ttyUSB1"}));
    EXPECT_EQ(ports().listIndex(), -1);
    EXPECT_EQ(rig.fakes.serial.openCount(), 1);
    ports().setListIndex(1);
    EXPECT_EQ(rig.fakes.serial.openedIndex(), 1);
    EXPECT_EQ(rig.fakes.serial.openCount(), 2);
    EXPECT_TRUE(rig.fakes.dialogs.messages().isEmpty());
}

TEST_F(ConnectTest, AFailedOpenSaysWhyAfterTheCode)
{
    using Fault = platform::SerialLink::OpenFault;
    const std::pair<Fault, const char*> cases[] = {
        {Fault::Busy, "ttyUSB0 is busy: another program holds it open, or has left its lock file."},
        {Fault::NoPermission, "No permission to use ttyUSB0"},
        {Fault::NotFound, "ttyUSB0 was not found"},
        {Fault::Unresponsive, "ttyUSB0 did not respond: the device is there but not working"},
        {Fault::Other, "ttyUSB0 could not be opened"},
    };
    chooseRole("RadioButton11");
    for (const auto& [fault, why] : cases) {
        rig.get<kit::PopupMenu>("PopupMenu1").setListIndex(-1);
        rig.fakes.dialogs.clear();
        rig.fakes.serial.setOpenError(2, fault);
        connect();
        ASSERT_EQ(rig.fakes.dialogs.messages().size(), 1) << why;
        const QString text = rig.fakes.dialogs.messages().first();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Couldn't open the device: 2\r\r"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(why))) << text.toStdString();
        EXPECT_EQ(rig.m().CONNECT_PON, 0);
    }
}

TEST_F(ConnectTest, RecordsOneRowWhileRecording)
{
    chooseRole("RadioButton11");
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.m().Temp_TICK_Time = 100;
    rig.fakes.clock.set(460);
    connect();
    auto& list = rig.get<kit::Listbox>("Listbox1");
    ASSERT_EQ(list.listCount(), 1);
    EXPECT_EQ(list.rowCells(0), (QStringList{"*", "OFF", "Slect_USB_device", "XX", "0", "360", "", "", "", "",
                                             "MCU_panel_and_Push_1", ""}));
    EXPECT_EQ(rig.m().Temp_TICK_Time, 100) << "Connect leaves the tick mark alone";
}

TEST_F(ConnectTest, ReplayWithTheRoleStillOpenRecordsNothing)
{
    rig.m().RECORD_AUTO_PLAY = 1;
    connect();
    EXPECT_EQ(rig.get<kit::Listbox>("Listbox1").listCount(), 0);
    EXPECT_EQ(rig.m().CONNECT_PON, 1);
}
