#include "FirmwareRig.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTest>

namespace {

using testsupport::FirmwareTest;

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

class FolderNameTest : public FirmwareTest, public ::testing::WithParamInterface<const char*>
{
};

// The folder's path reaches the shell as data only, whatever it holds.
TEST_P(FolderNameTest, ProgrammerRunsInTheFirmwareFolderWithExactArguments)
{
    useRealShell();
    const QString base = makeProgramFolder(u(GetParam()), "rem first line\n" + runsProgrammer());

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
    EXPECT_EQ(list().listCount(), 2);
    EXPECT_EQ(list().listIndex(), 0);
    QString commandFile = base + u("/do_make_flash.bat");
    commandFile.replace(u("'"), u("'\\''"));
    EXPECT_EQ(box().text(), u("'") + commandFile + u("'"));
    EXPECT_EQ(modeBits(base + u("/do_make_flash.bat")), mode755);
    EXPECT_TRUE(safeMode());
    EXPECT_TRUE(messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Folders, FolderNameTest,
                         ::testing::Values("plain", "with blank", "it's", "$(touch pwned);",
                                           "ファーム 書き込み"),
                         [](const auto& info) { return std::to_string(info.index); });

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
    EXPECT_EQ(rig.fakes.shell.leavingCommands(),
              QStringList{u("cd '") + folder + u("AVR_firmware' && avrdude") + options});
    EXPECT_EQ(rig.fakes.shell.leavingLimits(), QList<int>{firmware::FirmwareUpdate::DefaultLimitMs});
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
    EXPECT_TRUE(rig.fakes.shell.leavingCommands().last().endsWith(u("&& prog,-v") + options))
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
    EXPECT_TRUE(rig.fakes.shell.leavingCommands().last().endsWith(u("&& two") + options));

    makeProgramFolder(u("tool"), "avrdude\n");
    update();
    ASSERT_EQ(list().listCount(), 1) << "a final line break starts no empty line";
    EXPECT_TRUE(rig.fakes.shell.leavingCommands().last().endsWith(u("&& avrdude") + options));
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
        EXPECT_TRUE(rig.fakes.shell.leavingCommands().isEmpty());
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
    EXPECT_EQ(rig.fakes.shell.leavingCommands().size(), 1);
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

TEST_F(FirmwareTest, MissingFirmwareFolderNeverStartsTheProgrammer)
{
    useRealShell();
    makeProgramFolder(u("tool"), runsProgrammer(), false);
    // A "main.hex" where the program was started must not be written instead.
    update();
    EXPECT_TRUE(programmerLog().isEmpty());
    EXPECT_FALSE(output().text().isEmpty()) << "the shell says why";
    EXPECT_TRUE(safeMode());
}

// The programmer is slow: the page goes on at the limit, the programmer finishes on its own.
TEST_F(FirmwareTest, ProgrammerOutlivingTheLimitIsLeftToFinish)
{
    useRealShell();
    firmware::FirmwareUpdate::setLimitMs(300);
    qputenv("TINDRAL_PROGRAMMER_SLEEP", "2");
    makeProgramFolder(u("tool"), runsProgrammer());

    update();

    const QString notice =
        u("The programmer is still running. Do not disconnect or reset the board; its remaining "
          "output follows when it ends.\n");
    EXPECT_TRUE(output().text().endsWith(notice)) << output().text().toStdString();
    EXPECT_TRUE(safeMode());
    EXPECT_TRUE(rig.context().programmerRunning);

    update();
    EXPECT_EQ(messages(), QStringList{u("The programmer of the previous update is still running.")});
    EXPECT_EQ(runner.leftRunningCount(), 1);
    EXPECT_TRUE(armed()) << "the refusal changes nothing";

    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.context().programmerRunning; }, 30000));
    EXPECT_EQ(programmerLog().last(), u("done"));
    EXPECT_EQ(programmerLog().count(u("usbasp")), 1) << "one programmer only";
    const QString text = output().text();
    EXPECT_GT(text.indexOf(u("flash verified")), text.indexOf(notice)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(u("\nThe programmer ended with exit status 0.\n"))) << text.toStdString();
}

TEST_F(FirmwareTest, LeavingTheProgramWaitsForTheProgrammer)
{
    useRealShell();
    firmware::FirmwareUpdate::setLimitMs(0);
    qputenv("TINDRAL_PROGRAMMER_SLEEP", "1");
    makeProgramFolder(u("tool"), runsProgrammer());
    update();
    ASSERT_TRUE(rig.context().programmerRunning);

    rig.application.reset();

    EXPECT_EQ(programmerLog().last(), u("done"));
}

TEST_F(FirmwareTest, CloseHandsTheProgrammersEndToTheWindowFirst)
{
    makeProgramFolder(u("tool"), "avrdude\n");
    rig.fakes.shell.queueLeftRunning(u("so far\n"));
    update();
    ASSERT_TRUE(rig.context().programmerRunning);

    rig.application->close();

    EXPECT_EQ(rig.fakes.shell.finishCalls(), 1);
    EXPECT_FALSE(rig.context().programmerRunning);
    EXPECT_TRUE(output().text().endsWith(u("The programmer ended with exit status 0.\n")));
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
