#include "platform/ProcessShellRunner.h"
#include "transport/PortConnect.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The real shell runner with the gpio stand-in on PATH: Connect's two command lines run as one
// gpio call per pin command, in order.
TEST(GpioStub, ConnectLinesRunCommandByCommand)
{
    const QString stubDir = QStringLiteral(TINDRAL_SOURCE_DIR "/scripts/sim");
    ASSERT_TRUE(QFile::exists(stubDir + QStringLiteral("/gpio")));
    QTemporaryDir tmp;
    const QString log = tmp.filePath(QStringLiteral("gpio.log"));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", stubDir.toLocal8Bit() + ':' + oldPath);
    qputenv("TINDRAL_GPIO_LOG", log.toLocal8Bit());

    platform::ProcessShellRunner shell;
    shell.run(transport::PortConnect::pinModeLine());
    shell.run(transport::PortConnect::pinLevelLine());

    qputenv("PATH", oldPath);
    qunsetenv("TINDRAL_GPIO_LOG");
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(lines.first(), QStringLiteral("-g mode 5 output"));
    EXPECT_EQ(lines.at(9), QStringLiteral("-g write 5 0"));
    EXPECT_EQ(lines.at(11), QStringLiteral("-g write 6 1"));
    EXPECT_EQ(lines.last(), QStringLiteral("-g write 20 1"));
}
