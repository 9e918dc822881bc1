// run.sh puts the gpio stand-in in place whenever the utility is missing, on the Pi as well, and
// says so in one line: otherwise a Pi without the utility would never select a slave, silently.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Outcome
{
    QString gpio; // the gpio the shell finds afterwards
    QString said; // standard error
};

// run.sh's step with nothing on the PATH but `path`.
Outcome standInStep(const QString& path)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), path);
    QProcess bash;
    bash.setProcessEnvironment(env);
    bash.setWorkingDirectory(QStringLiteral(TINDRAL_SOURCE_DIR));
    bash.start(QStringLiteral("/bin/bash"),
               {QStringLiteral("-c"),
                QStringLiteral("source scripts/gpio.sh && use_gpio_stand_in_if_missing && command -v gpio")});
    EXPECT_TRUE(bash.waitForFinished(10000));
    EXPECT_EQ(bash.exitCode(), 0);
    return {QString::fromLocal8Bit(bash.readAllStandardOutput()).trimmed(),
            QString::fromLocal8Bit(bash.readAllStandardError())};
}

TEST(GpioStandIn, TakesTheUtilitysPlaceWhenItIsMissingAndSaysSo)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const Outcome o = standInStep(empty.path());
    EXPECT_EQ(o.gpio, QStringLiteral(TINDRAL_SOURCE_DIR "/scripts/sim/gpio"));
    EXPECT_EQ(o.said.count(QLatin1Char('\n')), 1) << o.said.toStdString();
    EXPECT_TRUE(o.said.contains(QStringLiteral("scripts/sim/gpio"))) << o.said.toStdString();
}

TEST(GpioStandIn, LeavesAGpioUtilityThereAlone)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    QFile gpio(bin.filePath(QStringLiteral("gpio")));
    ASSERT_TRUE(gpio.open(QIODevice::WriteOnly));
    gpio.write("#!/bin/sh\n");
    gpio.close();
    ASSERT_TRUE(gpio.setPermissions(gpio.permissions() | QFile::ExeOwner));
    const Outcome o = standInStep(bin.path());
    EXPECT_EQ(o.gpio, gpio.fileName());
    EXPECT_TRUE(o.said.isEmpty()) << o.said.toStdString();
}

} // namespace
