#include "mcu/SelectLines.h"
#include "mcu/SlaveTable.h"
#include "support/GpioStandIn.h"

#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

namespace {

const QString slave0Visible = QStringLiteral(
    "gpio -g write 5 0;gpio -g write 5 0;gpio -g write 6 1;gpio -g write 13 1;gpio -g write 19 1;"
    "gpio -g write 26 1;gpio -g write 12 1;gpio -g write 16 1;gpio -g write 20 1");

const int pins[8] = {5, 6, 13, 19, 26, 12, 16, 20};

// The nine strings: each slave's select string, then release-all (-1).
QString nineString(int lowSlave)
{
    return lowSlave < 0 ? mcu::SelectLines::releaseAllString() : mcu::SelectLines::selectString(lowSlave);
}

// Final level of each pin written in a gpio log.
QMap<int, int> levels(const QStringList& calls)
{
    QMap<int, int> out;
    for (const QString& call : calls) {
        const QStringList words = call.split(QLatin1Char(' '));
        if (words.size() == 4 && words[1] == QLatin1String("write"))
            out[words[2].toInt()] = words[3].toInt();
    }
    return out;
}

} // namespace

TEST(SelectLines, NineStringsByteForByte)
{
    for (int low = -1; low < 8; ++low) {
        const QString s = nineString(low);
        SCOPED_TRACE(low);
        EXPECT_EQ(s.toUtf8().size(), 170);
        EXPECT_EQ(s.count(QChar(0x200B)), 1);
        // Slave 4's invisible character stands after the first ";", the others' at the start.
        const qsizetype at = s.indexOf(QChar(0x200B));
        EXPECT_EQ(at, low == 4 ? 18 : 0);
        QString visible = s;
        visible.remove(QChar(0x200B));
        EXPECT_EQ(visible.size(), 167);
        QString expected = slave0Visible;
        // Only the level digits differ from slave 0's string: the ninth character of each call.
        QStringList calls = expected.split(QLatin1Char(';'));
        const int callPins[9] = {5, 5, 6, 13, 19, 26, 12, 16, 20};
        for (int i = 0; i < 9; ++i) {
            const bool isLow = low >= 0 && callPins[i] == pins[low];
            calls[i] = QStringLiteral("gpio -g write %1 %2").arg(callPins[i]).arg(isLow ? 0 : 1);
        }
        EXPECT_EQ(visible, calls.join(QLatin1Char(';')));
    }
    EXPECT_EQ(mcu::SelectLines::connectLevelLine(), slave0Visible);
    EXPECT_EQ(mcu::SelectLines::setOneLine(0, true), QStringLiteral("gpio -g write 5 0;gpio -g write 5 0;"));
    EXPECT_EQ(mcu::SelectLines::setOneLine(7, false),
              QStringLiteral("gpio -g write 20 1;gpio -g write 20 1;"));
    EXPECT_EQ(
        mcu::SelectLines::connectPinsToOutput(),
        QStringLiteral("gpio -g mode 5 output;gpio -g mode 5 output;gpio -g mode 6 output;gpio -g mode 13 "
                       "output;gpio -g mode 19 output;gpio -g mode 26 output;gpio -g mode 12 output;gpio -g "
                       "mode 16 output;gpio -g mode 20 output"));
    EXPECT_EQ(
        mcu::SelectLines::closeLevelLine(),
        QStringLiteral("gpio -g write 5 1;gpio -g write 6 1;gpio -g write 13 1;gpio -g write 19 1;gpio -g "
                       "write 26 1;gpio -g write 12 1;gpio -g write 16 1;gpio -g write 20 1"));
}

TEST(SelectLines, TableMatchesTheBoardWiring)
{
    for (int n = 0; n < 8; ++n) {
        const mcu::Slave& s = mcu::SlaveTable::slave(n);
        EXPECT_EQ(s.number, n);
        EXPECT_EQ(s.pin, pins[n]);
        EXPECT_EQ(QLatin1String(s.boxAction), QStringLiteral("CheckBox%1_Action").arg(7 + n));
        EXPECT_EQ(QLatin1String(s.boxMouseEnter), QStringLiteral("CheckBox%1_MouseEnter").arg(7 + n));
        EXPECT_EQ(QLatin1String(s.functionChange), QStringLiteral("PopupMenu%1_Change").arg(51 + n));
    }
}

// Through a real shell: one pin-5 call of each string fails on its invisible character, and every
// pin still ends at the level of the table, whatever the lines were before.
TEST(SelectLines, StringsLeaveExactlyTheirLineLowThroughTheShell)
{
    ASSERT_TRUE(QFile::exists(testsupport::gpioStandInDir() + QStringLiteral("/gpio")));
    for (int low = -1; low < 8; ++low) {
        SCOPED_TRACE(low);
        // Every line low first, as ticked slave boxes could leave them.
        QStringList lines;
        for (int n = 0; n < 8; ++n)
            lines << mcu::SelectLines::setOneLine(n, true);
        const int before = int(testsupport::runWithGpioStandIn(lines).size());
        lines << nineString(low);
        const QStringList calls = testsupport::runWithGpioStandIn(lines);
        EXPECT_EQ(calls.size() - before, 8) << "one pin-5 call is not found by the shell";
        const QMap<int, int> end = levels(calls);
        for (int n = 0; n < 8; ++n)
            EXPECT_EQ(end.value(pins[n], -1), n == low ? 0 : 1) << "pin " << pins[n];
    }
}
