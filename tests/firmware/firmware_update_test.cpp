#include "FirmwareRig.h"

#include "firmware/FirmwareTexts.h"
#include "firmware/PageCommand.h"
#include "kit/SegmentedControl.h"
#include "kit/TabPanel.h"
#include "kit/Timer.h"
#include "script/play/PlayControls.h"
#include "ui/main_window/MainWindow.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QMetaObject>
#include <QTest>

#include <functional>
#include <ostream>

namespace {

using testsupport::FirmwareTest;

constexpr int FirmwarePage = 10;
const QString inProgress = QStringLiteral(
    "Firmware update started. The programmer's output follows as it comes; do not disconnect or reset "
    "the board until it has ended.");
const QString refusal =
    QStringLiteral("A firmware update is in progress. Wait until the programmer has ended.");
const QString commandRefusal =
    QStringLiteral("A command from the command box is running. Wait until it has ended.");
// The command box's refusals, in its output box.
const QString boxRefusal = QStringLiteral("ファームウェアのアップデート中のため、コマンドを実行出来ません。ア"
                                          "ップデートが終了してから再度実行して下さい。");
const QString boxCommandRefusal = QStringLiteral("コマンドを実行中のため、次のコマンドを実行出来ません。実行"
                                                 "中のコマンドが終了してから再度実行して下さい。");
const QString stillRunning =
    QStringLiteral("The programmer is still running after 30 s. It is never stopped: wait for its end.");

const char* const expectedArguments[] = {"-c", "usbasp",     "-P", "usb",
                                         "-p", "atmega328p", "-U", "flash:w:main.hex:i"};

QFileDevice::Permissions modeBits(const QString& path)
{
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                     QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                     QFile::ExeOther;
    return QFile::permissions(path) & all;
}

const QFileDevice::Permissions mode755 = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                         QFile::ExeOther;

bool anyFileNamed(const QString& root, const QString& name)
{
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (it.nextFileInfo().fileName() == name)
            return true;
    return false;
}

struct FolderCase
{
    const char* name;
    const char* folder;
};

// The test's listed name shows this, not the folder's bytes.
void PrintTo(const FolderCase& c, std::ostream* os)
{
    *os << c.name;
}

const FolderCase folderCases[] = {
    {"Plain", "plain"},
    {"WithBlank", "with blank"},
    {"WithQuote", "it's"},
    {"WithCommand", "$(touch pwned);"},
    {"Japanese", "ファーム 書き込み"},
    // About 120 characters deep with the temporary folder: the path is wider than the command box.
    {"Deep", "bench_tools_of_the_laboratory/firmware_for_every_board_we_keep/release_builds_of_this_year"},
};

// Whether the field shows the end of its text, the file name of a path: the whole text fits, or
// the drawn field has its cursor, and the view, at the end.
bool showsEnd(const kit::TextField& field)
{
    auto* e = static_cast<QLineEdit*>(field.widget());
    e->grab();
    if (e->fontMetrics().horizontalAdvance(e->text()) < e->width() - 8)
        return true;
    const int x = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    return e->cursorPosition() == e->text().size() && x > e->width() / 2 && x < e->width();
}

class FolderNameTest : public FirmwareTest, public ::testing::WithParamInterface<FolderCase>
{
};

// The folder's path reaches the shell as data only, whatever it holds.
TEST_P(FolderNameTest, ProgrammerRunsInTheFirmwareFolderWithExactArguments)
{
    useRealShell();
    const QString base = makeProgramFolder(u(GetParam().folder), "rem first line\n" + runsProgrammer());
    get<kit::TabPanel>("TabPanel1").setValue(FirmwarePage);

    update();

    const QStringList log = programmerLog();
    ASSERT_EQ(log.size(), 10) << log.join(u(" | ")).toStdString();
    EXPECT_EQ(log.first(), base + u("/AVR_firmware"));
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(log.at(k + 1), u(expectedArguments[k]));
    EXPECT_EQ(log.last(), u("done"));
    EXPECT_FALSE(anyFileNamed(rig.fakes.folder.tempPath(), u("pwned")));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(u("pwned"))));

    EXPECT_TRUE(output().text().contains(u("writing flash from main.hex"))) << "standard error is shown";
    EXPECT_TRUE(output().text().contains(u("flash verified"))) << "standard output is shown";
    EXPECT_TRUE(output().text().endsWith(u("\nThe programmer ended with exit status 0: success.\n")));
    EXPECT_EQ(list().listCount(), 2);
    EXPECT_EQ(list().listIndex(), 0);
    QString commandFile = base + u("/do_make_flash.bat");
    commandFile.replace(u("'"), u("'\\''"));
    EXPECT_EQ(box().text(), u("'") + commandFile + u("'"));
    EXPECT_TRUE(showsEnd(box())) << "the command file's name is in view";
    EXPECT_EQ(modeBits(base + u("/do_make_flash.bat")), mode755);
    EXPECT_TRUE(safeMode());
    EXPECT_TRUE(messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Folders, FolderNameTest, ::testing::ValuesIn(folderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirmwareTest, ListsEveryLineAndRunsOnlyTheLast)
{
    makeProgramFolder(u("tool"), "echo first\necho second\navrdude\n");
    update(1, 3);

    const QString options = u(" -c avrispmkII -P usb -p atmega2560 -U flash:w:main.hex:i");
    ASSERT_EQ(list().listCount(), 3);
    EXPECT_EQ(list().cell(0, 0), u("echo first") + options);
    EXPECT_EQ(list().cell(1, 0), u("echo second") + options);
    EXPECT_EQ(list().cell(2, 0), u("avrdude") + options);
    const QString folder = rig.fakes.folder.tempPath() + u("/tool/");
    EXPECT_EQ(rig.fakes.shell.startedCommands(),
              QStringList{u("cd '") + folder + u("AVR_firmware' && avrdude") + options});
    EXPECT_EQ(rig.fakes.shell.startLimits(), QList<int>{firmware::PageCommand::ProgrammerLimitMs});
}

TEST_F(FirmwareTest, CommasSpreadTheListOverColumnsThatOnlyGrow)
{
    const QString options = u(" -c usbasp -P usb -p atmega328p -U flash:w:main.hex:i");
    makeProgramFolder(u("tool"), "prog,-v\n");
    update();
    ASSERT_EQ(list().listCount(), 1);
    EXPECT_EQ(list().cell(0, 0), u("prog"));
    EXPECT_EQ(list().cell(0, 1), u("-v") + options);
    EXPECT_EQ(list().columnCount(), 5);
    EXPECT_TRUE(rig.fakes.shell.startedCommands().last().endsWith(u("&& prog,-v") + options))
        << "the command keeps its commas";

    makeProgramFolder(u("tool"), "a,b,c,d,e,f,g");
    update();
    EXPECT_EQ(list().columnCount(), 7);
    EXPECT_EQ(list().cell(0, 6), u("g") + options);

    makeProgramFolder(u("tool"), "plain");
    update();
    EXPECT_EQ(list().columnCount(), 7) << "the list is never narrowed";
    EXPECT_EQ(list().listCount(), 1);
}

TEST_F(FirmwareTest, LineEndsOfTheTemplate)
{
    const QString options = u(" -c usbasp -P usb -p atmega328p -U flash:w:main.hex:i");
    makeProgramFolder(u("tool"), "one\r\ntwo\r\n");
    update();
    ASSERT_EQ(list().listCount(), 2);
    EXPECT_EQ(list().cell(1, 0), u("two") + options);
    EXPECT_TRUE(rig.fakes.shell.startedCommands().last().endsWith(u("&& two") + options));

    makeProgramFolder(u("tool"), "avrdude\n");
    update();
    ASSERT_EQ(list().listCount(), 1) << "a final line break starts no empty line";
    EXPECT_TRUE(rig.fakes.shell.startedCommands().last().endsWith(u("&& avrdude") + options));
}

TEST_F(FirmwareTest, EmptyTemplateRunsTheOptionsAloneAndShowsTheShellsError)
{
    useRealShell();
    makeProgramFolder(u("tool"), "");
    update();
    ASSERT_EQ(list().listCount(), 1);
    EXPECT_EQ(list().cell(0, 0), u(" -c usbasp -P usb -p atmega328p -U flash:w:main.hex:i"));
    EXPECT_FALSE(output().text().isEmpty());
    EXPECT_TRUE(programmerLog().isEmpty());
    EXPECT_TRUE(safeMode());
}

TEST_F(FirmwareTest, SelectionRefusalChangesNothing)
{
    makeProgramFolder(u("tool"), "avrdude\n");
    for (auto [programmerIndex, mcuIndex] : {std::pair{0, 2}, std::pair{2, 0}, std::pair{0, 0}}) {
        box().setText(u("keep me"));
        output().setText(u("old output"));
        list().deleteAllRows();
        list().addRow(u("old row"));
        update(programmerIndex, mcuIndex);

        EXPECT_EQ(messages(),
                  QStringList{u("アップデートをするために必要な、書き込み器とMCUの種類が正しく選択されていま"
                                "せん。\r\r「Select Firmware Write」と「Select MCU」の選択を確認してから再度"
                                "実行して下さい。")});
        EXPECT_TRUE(rig.fakes.shell.startedCommands().isEmpty());
        EXPECT_TRUE(armed());
        EXPECT_EQ(box().text(), u("keep me"));
        EXPECT_EQ(output().text(), u("old output"));
        EXPECT_EQ(list().cell(0, 0), u("old row"));
        EXPECT_EQ(modeBits(rig.fakes.folder.filePath(u("do_make_flash.bat"))),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

TEST_F(FirmwareTest, MissingTemplateRunsNothingAndReturnsToSafeMode)
{
    const QString base = makeProgramFolder(u("tool"), QByteArray());
    list().addRow(u("old row"));
    output().setText(u("old output"));
    update();

    EXPECT_EQ(messages(),
              QStringList{u("make_flash_Ras.bat が Tindral のあるフォルダー内に見つかりません。")});
    EXPECT_TRUE(rig.fakes.shell.commands().isEmpty());
    EXPECT_EQ(box().text(), u("'") + base + u("/do_make_flash.bat'"));
    EXPECT_EQ(modeBits(base + u("/do_make_flash.bat")), mode755);
    EXPECT_EQ(output().text(), QString());
    EXPECT_EQ(list().cell(0, 0), u("old row"));
    EXPECT_TRUE(safeMode());
}

TEST_F(FirmwareTest, MissingCommandFileIsPassedOverQuietly)
{
    makeProgramFolder(u("tool"), "avrdude\n", true, false);
    update();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(rig.fakes.shell.startedCommands().size(), 1);
    EXPECT_TRUE(safeMode());
}

TEST_F(FirmwareTest, UnreadableTemplateStopsTheUpdateArmed)
{
    const QString base = makeProgramFolder(u("tool"), QByteArray());
    ASSERT_TRUE(QDir().mkpath(base + u("/make_flash_Ras.bat")));
    update();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().contains(u("make_flash_Ras.bat")));
    EXPECT_TRUE(rig.fakes.shell.commands().isEmpty());
    EXPECT_TRUE(armed());
}

struct MissingFirmware
{
    const char* name;
    bool folder;        // the folder "AVR_firmware" is there
    bool imageIsFolder; // and "main.hex" in it is a folder
    QString (*message)();
};

void PrintTo(const MissingFirmware& c, std::ostream* os)
{
    *os << c.name;
}

const MissingFirmware missingFirmwareCases[] = {
    {"NoFolder", false, false, &firmware::FirmwareTexts::firmwareFolderMissingMessage},
    {"NoImage", true, false, &firmware::FirmwareTexts::imageMissingMessage},
    {"ImageIsAFolder", true, true, &firmware::FirmwareTexts::imageMissingMessage},
};

class MissingFirmwareTest : public FirmwareTest, public ::testing::WithParamInterface<MissingFirmware>
{
};

// Without the folder or its image the programmer could only fail: the user is told which is
// missing, and nothing runs (a "main.hex" where the program was started is not written instead).
TEST_P(MissingFirmwareTest, IsToldBeforeAnythingRuns)
{
    useRealShell();
    const QString base = makeProgramFolder(u("tool"), runsProgrammer(), false);
    const QString folder = base + u("/AVR_firmware");
    if (GetParam().folder) {
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    if (GetParam().imageIsFolder) {
        ASSERT_TRUE(QDir().mkpath(folder + u("/main.hex")));
    }
    output().setText(u("old output"));

    update();

    EXPECT_EQ(messages(), QStringList{GetParam().message()});
    EXPECT_TRUE(messages().first().contains(GetParam().folder ? u("main.hex") : u("AVR_firmware")));
    EXPECT_TRUE(programmerLog().isEmpty());
    EXPECT_FALSE(running());
    EXPECT_EQ(output().text(), QString());
    EXPECT_EQ(list().listCount(), 1) << "the template is listed as ever";
    EXPECT_TRUE(safeMode());
}

INSTANTIATE_TEST_SUITE_P(Missing, MissingFirmwareTest, ::testing::ValuesIn(missingFirmwareCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Past the old limit the window still answers: the page shows the output as it comes, and says
// once that the programmer is still running.
TEST_F(FirmwareTest, SlowProgrammerLeavesTheWindowAnswering)
{
    makeProgramFolder(u("tool"), "avrdude\n");
    auto& shell = rig.fakes.shell;
    auto& tabs = get<kit::TabPanel>("TabPanel1");
    tabs.setValue(FirmwarePage);

    press();

    ASSERT_EQ(shell.runningCount(), 1);
    EXPECT_TRUE(running());
    EXPECT_TRUE(safeMode());
    EXPECT_EQ(output().text(), inProgress + u("\n"));
    shell.writeOutput(u("Writing | ####"));

    // A tab click queued while the programmer runs is taken at once.
    QMetaObject::invokeMethod(
        qApp, [&tabs] { tabs.setValue(0); }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_EQ(tabs.value(), 0);

    shell.passLimit();
    shell.writeOutput(u("######## | 100%\navrdude done.  Thank you.\n"));
    EXPECT_TRUE(running());
    shell.endRunning(testsupport::RecordingShell::exited(0));

    EXPECT_EQ(output().text(), inProgress + u("\nWriting | ####\n") + stillRunning +
                                   u("\n######## | 100%\navrdude done.  Thank you.\n"
                                     "The programmer ended with exit status 0: success.\n"));
    EXPECT_FALSE(running());
    EXPECT_TRUE(messages().isEmpty());
}

struct EndCase
{
    const char* name;
    platform::ShellEnd end;
    const char* line;
};

// The test's listed name shows this, not the case's bytes.
void PrintTo(const EndCase& c, std::ostream* os)
{
    *os << c.name;
}

const EndCase endCases[] = {
    {"Success", testsupport::RecordingShell::exited(0), "The programmer ended with exit status 0: success."},
    {"Failure", testsupport::RecordingShell::exited(1), "The programmer ended with exit status 1: failure."},
    {"Signal", testsupport::RecordingShell::exited(-1),
     "The programmer ended without an exit status (stopped by a signal): failure."},
    {"NotStarted", platform::ShellEnd{false, -1, QStringLiteral("No such file or directory")},
     "The programmer could not be started: No such file or directory"},
};

class ProgrammerEndTest : public FirmwareTest, public ::testing::WithParamInterface<EndCase>
{
};

// A programmer that fails at once is not taken for one that succeeded: its end is always told.
TEST_P(ProgrammerEndTest, EndAddsTheExitStatusAndGivesTheControlsBack)
{
    makeProgramFolder(u("tool"), "avrdude\n");
    get<kit::PopupMenu>("PopupMenu1").setEnabled(true); // as once a role is chosen
    press();
    EXPECT_FALSE(get<kit::PopupMenu>("PopupMenu1").enabled()) << "no Connect meanwhile";
    EXPECT_FALSE(checkBox().enabled()) << "no second update meanwhile";

    rig.fakes.shell.writeOutput(u("avrdude: error: programmer not found"));
    rig.fakes.shell.endRunning(GetParam().end);

    EXPECT_EQ(output().text(),
              inProgress + u("\navrdude: error: programmer not found\n") + u(GetParam().line) + u("\n"));
    EXPECT_FALSE(running());
    EXPECT_TRUE(get<kit::PopupMenu>("PopupMenu1").enabled());
    EXPECT_TRUE(checkBox().enabled());
    EXPECT_TRUE(safeMode());
    EXPECT_TRUE(messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ends, ProgrammerEndTest, ::testing::ValuesIn(endCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A control that was not the user's before the update is not handed to him after it.
TEST_F(FirmwareTest, OnlyControlsThatWereEnabledAreGivenBack)
{
    makeProgramFolder(u("tool"), "avrdude\n");
    get<kit::PopupMenu>("PopupMenu1").setEnabled(false);
    update();
    EXPECT_FALSE(get<kit::PopupMenu>("PopupMenu1").enabled());
    EXPECT_TRUE(checkBox().enabled());
}

// A request waiting for its reply when the update began is given up at its resend: the board
// cannot answer while it is written.
TEST_F(FirmwareTest, ResendWhileTheProgrammerRunsGivesTheRequestUp)
{
    makeProgramFolder(u("tool"), "avrdude\n");
    get<kit::PopupMenu>("PopupMenu1").setListIndex(0);
    get<kit::Timer>("Timer1").fire(); // the version probe
    get<kit::TextField>("TextField1").setText(QStringLiteral("31F1FF00"));
    get<kit::PushButton>("PushButton1").push();
    ASSERT_EQ(rig.m().Executing_Command, 1);
    press();
    rig.fakes.serial.clearWritten();

    get<kit::Timer>("Timer1").fire();

    EXPECT_EQ(rig.fakes.serial.written(), QByteArray());
    EXPECT_EQ(rig.m().Executing_Command, 0);
    EXPECT_FALSE(get<kit::Timer>("Timer1").isRunning());
    EXPECT_TRUE(get<kit::PushButton>("PushButton1").enabled());
}

TEST_F(FirmwareTest, ScriptPlayingRefusesTheUpdate)
{
    makeProgramFolder(u("tool"), "avrdude\n");
    rig.m().SET_PON = 1;
    press();
    EXPECT_EQ(messages(), QStringList{u("A script is playing. Stop it before updating the firmware.")});
    EXPECT_TRUE(rig.fakes.shell.startedCommands().isEmpty());
    EXPECT_TRUE(armed());
}

struct Interference
{
    const char* name;
    std::function<void(FirmwareTest&)> act;
    // Whether the action went ahead; it must not while the programmer runs, and must after.
    std::function<bool(FirmwareTest&)> wentAhead;
    // The command box says why in its output box; the rest in a message.
    bool toldInOutput = false;
};

// The test's listed name shows this, not the case's bytes.
void PrintTo(const Interference& c, std::ostream* os)
{
    *os << c.name;
}

class InterferenceTest : public FirmwareTest, public ::testing::WithParamInterface<Interference>
{
public:
    // Connected, `start` starts a command of the page; while it runs the action is refused with
    // `message` (the command box with `boxNotice` in its output box), and once it has ended the
    // same action goes ahead.
    void checkRefusedWhileRunning(const std::function<void()>& start, const QString& message,
                                  const QString& boxNotice)
    {
        makeProgramFolder(u("tool"), "avrdude\n");
        get<kit::PopupMenu>("PopupMenu1").setListIndex(0); // Connect, before the command
        rig.fakes.serial.clearWritten();
        start();
        ASSERT_TRUE(running());
        rig.fakes.dialogs.clear();
        rig.fakes.shell.clear();
        const QString shown = output().text();

        GetParam().act(*this);

        if (GetParam().toldInOutput) {
            EXPECT_TRUE(messages().isEmpty());
            EXPECT_EQ(output().text(), shown + boxNotice + u("\n"));
        } else {
            EXPECT_EQ(messages(), QStringList{message});
            EXPECT_EQ(output().text(), shown);
        }
        EXPECT_FALSE(GetParam().wentAhead(*this));
        EXPECT_EQ(rig.fakes.serial.written(), QByteArray()) << "nothing reaches the board";
        EXPECT_EQ(rig.fakes.shell.runningCount(), 1);
        EXPECT_TRUE(rig.fakes.shell.commands().isEmpty());

        rig.fakes.shell.endRunning(testsupport::RecordingShell::exited(0));
        rig.fakes.dialogs.clear();
        GetParam().act(*this);
        EXPECT_TRUE(GetParam().wentAhead(*this));
        rig.context().services.shell->finishLeftRunning();
    }
};

// While the board is being written nothing else may reach it or the programmer's page; once the
// programmer has ended the same action goes ahead.
TEST_P(InterferenceTest, RefusedWhileTheProgrammerRuns)
{
    checkRefusedWhileRunning([this] { press(); }, refusal, boxRefusal);
}

// A command from the box may be the programmer's command file: it holds the page and the board
// just the same.
TEST_P(InterferenceTest, RefusedWhileABoxCommandRuns)
{
    checkRefusedWhileRunning(
        [this] {
            get<kit::PopupMenu>("PopupMenu40").setListIndex(2); // so that an update could start
            get<kit::PopupMenu>("PopupMenu41").setListIndex(2);
            rig.enter("TextField219", u("sleep 1000"));
        },
        commandRefusal, boxCommandRefusal);
}

const Interference interferences[] = {
    {"AnotherUpdate", [](FirmwareTest& t) { t.button().push(); },
     [](FirmwareTest& t) { return !t.rig.fakes.shell.startedCommands().isEmpty(); }},
    {"Connect",
     [](FirmwareTest& t) {
         t.rig.fakes.serial.close();
         t.get<kit::PopupMenu>("PopupMenu1").setListIndex(-1, kit::Fire::Never);
         t.get<kit::PopupMenu>("PopupMenu1").setListIndex(0);
     },
     [](FirmwareTest& t) { return t.rig.fakes.serial.isOpen(); }},
    {"Send",
     [](FirmwareTest& t) {
         t.get<kit::TextField>("TextField1").setText(QStringLiteral("30F005AA"));
         t.get<kit::PushButton>("PushButton1").push();
     },
     [](FirmwareTest& t) { return !t.rig.fakes.serial.written().isEmpty(); }},
    {"Play",
     [](FirmwareTest& t) {
         t.get<kit::SegmentedControl>("SegmentedControl1").click(script::play::PlayControls::PlayAll);
     },
     [](FirmwareTest& t) {
         return !t.messages().contains(refusal) && !t.messages().contains(commandRefusal);
     }},
    {"ShellBox", [](FirmwareTest& t) { t.rig.enter("TextField219", QStringLiteral("ls")); },
     [](FirmwareTest& t) { return !t.rig.fakes.shell.startedCommands().isEmpty(); }, true},
};

INSTANTIATE_TEST_SUITE_P(Actions, InterferenceTest, ::testing::ValuesIn(interferences),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirmwareTest, LeavingTheProgramWaitsForTheProgrammer)
{
    useRealShell();
    qputenv("TINDRAL_PROGRAMMER_SLEEP", "1");
    makeProgramFolder(u("tool"), runsProgrammer());
    press();
    ASSERT_TRUE(running());

    rig.application.reset();

    EXPECT_EQ(programmerLog().last(), u("done"));
}

TEST_F(FirmwareTest, CloseHandsTheProgrammersEndToTheWindowFirst)
{
    makeProgramFolder(u("tool"), "avrdude\n");
    rig.fakes.shell.queueResult(testsupport::RecordingShell::result(u("rest\n"), 0));
    press();
    ASSERT_TRUE(running());

    rig.application->close();

    EXPECT_EQ(rig.fakes.shell.finishCalls(), 1);
    EXPECT_FALSE(running());
    EXPECT_TRUE(output().text().endsWith(u("rest\nThe programmer ended with exit status 0: success.\n")));
}

struct Leaving
{
    const char* name;
    std::function<void(FirmwareTest&)> start;
    const char* notice;
    const char* endLine;
};

void PrintTo(const Leaving& c, std::ostream* os)
{
    *os << c.name;
}

const Leaving leavings[] = {
    {"Update", [](FirmwareTest& t) { t.press(); },
     "The program will close once the programmer has ended; it is never stopped.",
     "The programmer ended with exit status 0: success."},
    {"BoxCommand",
     [](FirmwareTest& t) { t.rig.enter("TextField219", QStringLiteral("./do_make_flash.bat")); },
     "The program will close once the command has ended; it is never stopped.",
     "The command ended with exit status 0: success."},
};

class LeavingTest : public FirmwareTest, public ::testing::WithParamInterface<Leaving>
{
};

// Closing the window (Quit closes it too) while a command of the page runs leaves the window up:
// the page says why, its output goes on coming, and the program leaves only after its end line.
TEST_P(LeavingTest, TheWindowStaysAndSaysSoUntilTheCommandHasEnded)
{
    makeProgramFolder(u("tool"), "avrdude\n");
    QStringList leftWith; // the output box each time the program left
    rig.application->setLeave([this, &leftWith] { leftWith.append(output().text()); });
    auto& window = rig.application->window();
    auto& tabs = get<kit::TabPanel>("TabPanel1");
    GetParam().start(*this);
    ASSERT_TRUE(running());
    tabs.setValue(0);

    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(tabs.value(), FirmwarePage) << "the notice is shown where it is written";
    const QString notice = u(GetParam().notice) + u("\n");
    EXPECT_TRUE(output().text().endsWith(notice)) << output().text().toStdString();
    EXPECT_FALSE(window.close()) << "asking again";
    EXPECT_EQ(output().text().count(notice), 1);

    rig.fakes.shell.writeOutput(u("verified\n"));
    EXPECT_TRUE(leftWith.isEmpty());
    EXPECT_EQ(rig.fakes.shell.finishCalls(), 0) << "nothing waits for the command meanwhile";
    rig.fakes.shell.endRunning(testsupport::RecordingShell::exited(0));

    ASSERT_EQ(leftWith.size(), 1);
    EXPECT_TRUE(leftWith.first().endsWith(notice + u("verified\n") + u(GetParam().endLine) + u("\n")))
        << leftWith.first().toStdString();
    EXPECT_TRUE(window.isVisible()) << "the end line stays in sight";
    EXPECT_TRUE(messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Commands, LeavingTest, ::testing::ValuesIn(leavings),
                         [](const auto& info) { return std::string(info.param.name); });

// With nothing running, closing the window closes it as ever.
TEST_F(FirmwareTest, LeavingWithNothingRunningClosesAtOnce)
{
    bool left = false;
    rig.application->setLeave([&left] { left = true; });
    EXPECT_TRUE(rig.application->window().close());
    EXPECT_FALSE(left);
    EXPECT_TRUE(output().text().isEmpty());
}

// The real programmer, left running by a close: it writes to its end, and the program leaves after.
TEST_F(FirmwareTest, LeavingWaitsForTheRealProgrammersEnd)
{
    useRealShell();
    qputenv("TINDRAL_PROGRAMMER_SLEEP", "1");
    makeProgramFolder(u("tool"), runsProgrammer());
    bool left = false;
    rig.application->setLeave([&left] { left = true; });
    press();
    ASSERT_TRUE(running());

    EXPECT_FALSE(rig.application->window().close());
    ASSERT_TRUE(QTest::qWaitFor([&left] { return left; }, 20000));

    EXPECT_EQ(programmerLog().last(), u("done"));
    EXPECT_TRUE(output().text().endsWith(u("The programmer ended with exit status 0: success.\n")));
}

TEST_F(FirmwareTest, SafeModeSwitch)
{
    bool enabledAtWarning = false;
    rig.fakes.dialogs.setOnMessage([&](const QString&) { enabledAtWarning = button().enabled(); });
    checkBox().setValue(true);
    EXPECT_TRUE(enabledAtWarning);
    EXPECT_EQ(
        messages(),
        QStringList{
            u("このチェック・ボックスを有効にすると、マイコンのファームウェアのアップデート・ボタンが有効にな"
              "ります。\r\rファームウェアのアップデートは一度実行すると途中でキャンセルする事が出来ません。"
              "アップデートをする場合は書き込み器とMCUの種類を正しく選択し、Orvencoのホームページからダウ"
              "ンロードしたファームウェアのバージョンを確認してから実行して下さい。\r\rチェック・ボックスを"
              "無効にすると、ファームウェアのアップデートを間違って実行しない様にする、セーフ・モードの状態"
              "に戻ります。")});

    checkBox().setValue(false);
    EXPECT_FALSE(button().enabled());
    EXPECT_EQ(messages().size(), 1);
}

} // namespace
