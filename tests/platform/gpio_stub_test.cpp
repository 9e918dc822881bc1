#include "mcu/SelectLines.h"
#include "support/GpioStandIn.h"

#include <QFile>

#include <gtest/gtest.h>

// The real shell runner with the gpio stand-in on PATH: Connect's two command lines run as one
// gpio call per pin command, in order.
TEST(GpioStub, ConnectLinesRunCommandByCommand)
{
    ASSERT_TRUE(QFile::exists(testsupport::gpioStandInDir() + QStringLiteral("/gpio")));
    const QStringList lines = testsupport::runWithGpioStandIn(
        {mcu::SelectLines::connectPinsToOutput(), mcu::SelectLines::connectLevelLine()});
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(lines.first(), QStringLiteral("-g mode 5 output"));
    EXPECT_EQ(lines.at(9), QStringLiteral("-g write 5 0"));
    EXPECT_EQ(lines.at(11), QStringLiteral("-g write 6 1"));
    EXPECT_EQ(lines.last(), QStringLiteral("-g write 20 1"));
}
