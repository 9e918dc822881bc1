// The page renderer is run by hand, often over ssh with no display: it must fall back to
// rendering offscreen rather than abort.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ScreensTool, RendersThePagesWithoutADisplay)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess screens;
    screens.setProcessEnvironment(env);
    screens.setProcessChannelMode(QProcess::MergedChannels);
    screens.start(QStringLiteral(TINDRAL_BINARY_DIR "/tindral_screens"), {out.path()});
    ASSERT_TRUE(screens.waitForFinished(60000));
    EXPECT_EQ(screens.exitStatus(), QProcess::NormalExit) << screens.readAll().toStdString();
    EXPECT_EQ(screens.exitCode(), 0) << screens.readAll().toStdString();
    const QStringList pages = QDir(out.path()).entryList({QStringLiteral("page*.png")}, QDir::Files);
    EXPECT_GT(pages.size(), 1);
    EXPECT_TRUE(pages.contains(QStringLiteral("page00.png")));
}
