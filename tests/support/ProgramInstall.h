#pragma once

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace testsupport {

// Runs CMake as the build does; true when it ended well. What it printed goes to the failure.
// Header-only: CMake and the build folder are known to the test program alone.
inline bool runCMake(const QStringList& arguments)
{
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(TINDRAL_CMAKE_COMMAND), arguments);
    const bool ended = cmake.waitForFinished(60000);
    const bool ok = ended && cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0;
    EXPECT_TRUE(ok) << cmake.readAll().toStdString();
    return ok;
}

// The build's own install step, into `prefix` instead of the user's folder: the program and the
// files a first start needs.
inline bool installProgramInto(const QString& prefix)
{
    return runCMake({QStringLiteral("--install"), QStringLiteral(TINDRAL_BINARY_DIR),
                     QStringLiteral("--prefix"), prefix});
}

} // namespace testsupport
