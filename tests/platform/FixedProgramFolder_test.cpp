/*
 * Checks that a folder object made without an argument answers with the running executable's
 * directory, and that one given a path joins file names below it.
 */
#include "platform/FixedProgramFolder.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

TEST(FixedProgramFolderTest, DefaultsToTheExecutablesFolder)
{
    platform::FixedProgramFolder folder;
    EXPECT_EQ(folder.path(), QCoreApplication::applicationDirPath());
    EXPECT_FALSE(folder.path().isEmpty());
}

TEST(FixedProgramFolderTest, FilePathJoinsBelowTheFolder)
{
    platform::FixedProgramFolder folder(QStringLiteral("/opt/tindral"));
    EXPECT_EQ(folder.filePath(QStringLiteral("scripts/blink.txt")),
              QStringLiteral("/opt/tindral/scripts/blink.txt"));
    // A new folder counts from the next join on; nothing of the old path is kept.
    folder.setPath(QStringLiteral("/home/pi/boards"));
    EXPECT_EQ(folder.path(), QStringLiteral("/home/pi/boards"));
    EXPECT_EQ(folder.filePath(QStringLiteral("chars.txt")), QStringLiteral("/home/pi/boards/chars.txt"));
}

} // namespace
