#pragma once

#include "platform/ProcessShellRunner.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// The gpio stand-in of machines without GPIO pins.
inline QString gpioStandInDir()
{
    return QStringLiteral(TINDRAL_SOURCE_DIR "/scripts/sim");
}

// Runs command lines through the real shell with the gpio stand-in on PATH; returns the gpio
// calls that ran, one per line of its log ("-g write 5 0"). Header-only: the source folder is
// known to the test program alone.
inline QStringList runWithGpioStandIn(const QStringList& commandLines)
{
    QTemporaryDir tmp;
    const QString log = tmp.filePath(QStringLiteral("gpio.log"));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", gpioStandInDir().toLocal8Bit() + ':' + oldPath);
    qputenv("TINDRAL_GPIO_LOG", log.toLocal8Bit());
    platform::ProcessShellRunner shell;
    for (const QString& line : commandLines)
        shell.run(line);
    qputenv("PATH", oldPath);
    qunsetenv("TINDRAL_GPIO_LOG");
    QFile f(log);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace testsupport
