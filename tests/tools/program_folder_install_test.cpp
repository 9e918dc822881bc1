// The install step that makes the program folder: the new executable every time, a shipped file
// only where the folder has none. The user's scripts, firmware image and edited files live there,
// so neither a reinstall nor a changed shipped file may touch them.
#include "support/ProgramInstall.h"
#include "support/TempProgramFolder.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

using testsupport::runCMake;

// The shipped-file step alone, from a folder of shipped files of the test's own.
bool supplyShipped(const QString& shipped, const QString& folder)
{
    return runCMake({u("-DTINDRAL_SHIPPED_DIR=") + shipped, u("-DTINDRAL_PROGRAM_DIR=") + folder, u("-P"),
                     u(TINDRAL_SOURCE_DIR "/cmake/InstallShippedFiles.cmake")});
}

// Every file shipped in data/, as a path below it.
QStringList shippedFiles()
{
    QStringList files;
    const QString data = u(TINDRAL_SOURCE_DIR "/data");
    QDirIterator it(data, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = QDir(data).relativeFilePath(it.next());
        if (QFileInfo(relative).fileName() != u(".gitkeep"))
            files << relative;
    }
    return files;
}

TEST(ProgramFolderInstall, PutsTheProgramAndEveryShippedFileInTheFolder)
{
    testsupport::TempProgramFolder prefix;
    ASSERT_TRUE(prefix.isValid());
    ASSERT_TRUE(testsupport::installProgramInto(prefix.tempPath()));

    const QFileInfo program(prefix.tempPath() + u("/tindral"));
    EXPECT_TRUE(program.isExecutable());
    EXPECT_EQ(readAll(program.filePath()), readAll(u(TINDRAL_BINARY_DIR "/tindral")));
    const QStringList files = shippedFiles();
    ASSERT_TRUE(files.contains(u("make_flash_Ras.bat")));
    for (const QString& file : files)
        EXPECT_EQ(prefix.readFile(file), readAll(u(TINDRAL_SOURCE_DIR "/data/") + file))
            << file.toStdString();
    // The folders the script area reads from, made though empty, without the file that keeps one in git.
    EXPECT_TRUE(QFileInfo(prefix.tempPath() + u("/Scripts")).isDir());
    EXPECT_TRUE(QFileInfo(prefix.tempPath() + u("/Bin_Scripts")).isDir());
    EXPECT_FALSE(prefix.exists(u("Scripts/.gitkeep")));
}

TEST(ProgramFolderInstall, AReinstallKeepsTheUsersFilesAndSuppliesOnlyMissingOnes)
{
    testsupport::TempProgramFolder prefix;
    ASSERT_TRUE(prefix.isValid());
    ASSERT_TRUE(testsupport::installProgramInto(prefix.tempPath()));

    struct UserFile
    {
        const char* path;
        QByteArray contents;
    };
    const UserFile edits[] = {
        {"make_flash_Ras.bat", "sudo /opt/avr/bin/avrdude -v\n"}, // the template, edited
        {"Bin_Scripts/Tindral.scp", "0,blink.bin\n"},             // a shipped file the user filled
        {"Scripts/W1000.txt", "OFF,Execute_IREG_ACCSESS,XX,,0,,,,,REG_panel_and_Push_1,\n"},
        {"AVR_firmware/main.hex", ":00000001FF\n"},
    };
    for (const UserFile& f : edits)
        ASSERT_FALSE(prefix.writeFile(u(f.path), f.contents).isEmpty()) << f.path;
    ASSERT_TRUE(QFile::remove(prefix.tempPath() + u("/LCD_character.txt")));
    // An executable that is not this build's: the one of an older build.
    ASSERT_FALSE(prefix.writeFile(u("tindral"), "an older build").isEmpty());

    ASSERT_TRUE(testsupport::installProgramInto(prefix.tempPath()));

    for (const UserFile& f : edits)
        EXPECT_EQ(prefix.readFile(u(f.path)), f.contents) << f.path;
    EXPECT_EQ(prefix.readFile(u("LCD_character.txt")),
              readAll(u(TINDRAL_SOURCE_DIR "/data/LCD_character.txt")));
    EXPECT_EQ(readAll(prefix.tempPath() + u("/tindral")), readAll(u(TINDRAL_BINARY_DIR "/tindral")));
    EXPECT_TRUE(QFileInfo(prefix.tempPath() + u("/tindral")).isExecutable());
}

// The shipped-file step knows nothing of a build tree, so a new clone or a build/ made again meets
// the folder as it is; and a shipped file changed since, however new, leaves the user's copy alone.
TEST(ProgramFolderInstall, AChangedShippedFileNeverReplacesTheUsersCopy)
{
    testsupport::TempProgramFolder shipped;
    testsupport::TempProgramFolder folder;
    ASSERT_TRUE(shipped.isValid() && folder.isValid());
    ASSERT_FALSE(shipped.writeFile(u("make_flash_Ras.bat"), "avrdude\n").isEmpty());
    ASSERT_FALSE(shipped.writeFile(u("LCD_character.txt"), "A\n").isEmpty());
    ASSERT_FALSE(shipped.writeFile(u("Scripts/.gitkeep"), "").isEmpty());
    const QString command = shipped.writeFile(u("do_it.sh"), "#!/bin/sh\n");
    ASSERT_TRUE(QFile::setPermissions(command, QFile::permissions(command) | QFile::ExeOwner));
    // The user's own files from before: a folder that a removed build tree left as it was.
    ASSERT_FALSE(folder.writeFile(u("LCD_character.txt"), "mine\n").isEmpty());
    ASSERT_FALSE(folder.writeFile(u("Scripts/W10.txt"), "row\n").isEmpty());

    ASSERT_TRUE(supplyShipped(shipped.tempPath(), folder.tempPath()));
    EXPECT_EQ(folder.readFile(u("LCD_character.txt")), QByteArray("mine\n"));
    EXPECT_EQ(folder.readFile(u("Scripts/W10.txt")), QByteArray("row\n"));
    EXPECT_EQ(folder.readFile(u("make_flash_Ras.bat")), QByteArray("avrdude\n"));
    EXPECT_FALSE(folder.exists(u("Scripts/.gitkeep")));
    // A shipped command stays one the shell can run.
    EXPECT_TRUE(QFileInfo(folder.tempPath() + u("/do_it.sh")).isExecutable());

    ASSERT_FALSE(folder.writeFile(u("make_flash_Ras.bat"), "sudo avrdude\n").isEmpty());
    const QString changed = shipped.writeFile(u("make_flash_Ras.bat"), "avrdude -v\n");
    QFile file(changed);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime));
    file.close();
    ASSERT_TRUE(supplyShipped(shipped.tempPath(), folder.tempPath()));
    EXPECT_EQ(folder.readFile(u("make_flash_Ras.bat")), QByteArray("sudo avrdude\n"));

    // Deleting one's copy is how to take the shipped one again.
    ASSERT_TRUE(QFile::remove(folder.tempPath() + u("/make_flash_Ras.bat")));
    ASSERT_TRUE(supplyShipped(shipped.tempPath(), folder.tempPath()));
    EXPECT_EQ(folder.readFile(u("make_flash_Ras.bat")), QByteArray("avrdude -v\n"));
}

} // namespace
