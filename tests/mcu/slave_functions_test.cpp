/*
 * Checks, as plain calls without a window, how a set of slave function indexes is judged, worded
 * and displayed. tallyOf turns a list of indexes into the tally that both SlaveFunctions::verdict
 * and FunctionDisplay::of read, so the conflict table and the display table start from the same
 * counting step. The remaining tests pin the exact strings: user messages, recorded command names
 * and the gpio shell lines of the eight slaves.
 */
#include "mcu/FunctionDisplay.h"
#include "mcu/SelectLines.h"
#include "mcu/SlaveFunctions.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using mcu::FunctionDisplay;
using mcu::SlaveFunctions;
using Conflict = SlaveFunctions::Conflict;

SlaveFunctions::Tally tallyOf(std::initializer_list<int> indexes)
{
    // The braces zero the tally; count adds to what is already there, so stale counts would change
    // the verdict.
    SlaveFunctions::Tally t{};
    for (int i : indexes)
        SlaveFunctions::count(t, i);
    return t;
}

struct ConflictCase
{
    std::initializer_list<int> functions;
    Conflict expected;
};

TEST(SlaveFunctionsTest, ConflictVerdicts)
{
    // Index 2 clashes with 1, 3, 4, 6 and 8 but not with 5, 7, 9 or a second 2. {2, 1, 7} holds a
    // motor clash and a bus clash at once and has to report the motor one, so the order of the
    // tests inside verdict matters. Indexes outside the table, -1 and 10, must neither clash nor
    // disturb the count of the 2 beside them.
    const ConflictCase cases[] = {
        {{2, 1}, Conflict::MotorClash},    {{2, 3}, Conflict::MotorClash}, {{2, 4}, Conflict::MotorClash},
        {{6, 2}, Conflict::MotorClash},    {{2, 8}, Conflict::MotorClash}, {{2, 5}, Conflict::None},
        {{2, 7}, Conflict::None},          {{2, 9}, Conflict::None},       {{2, 2}, Conflict::None},
        {{1, 7}, Conflict::BusClash},      {{5, 8}, Conflict::BusClash},   {{9, 1}, Conflict::BusClash},
        {{2, 1, 7}, Conflict::MotorClash}, {{0, 0, 0}, Conflict::None},    {{1, 1}, Conflict::None},
        {{-1, 2, 10}, Conflict::None},     {{}, Conflict::None},           {{8, 8}, Conflict::None},
    };
    for (const ConflictCase& c : cases) {
        // Names the failing row by its indexes, since the loop reports the same source position
        // for each case.
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>(c.functions)));
        EXPECT_EQ(SlaveFunctions::verdict(tallyOf(c.functions)), c.expected);
    }
}

TEST(SlaveFunctionsTest, MessagesAreTheUsersOwn)
{
    const QString motor = SlaveFunctions::message(Conflict::MotorClash);
    EXPECT_TRUE(motor.startsWith(
        QStringLiteral("「Motor only」を選択した Slave MCU と、「SPI only」 , 「SPI only」 , ")));
    EXPECT_TRUE(motor.endsWith(QStringLiteral("この操作は自動的にキャンセルされます。")));
    // The doubled label is part of the expected wording; removing the repetition from the message
    // breaks this check.
    EXPECT_EQ(motor.count(QStringLiteral("「SPI only」")), 2);
    const QString bus = SlaveFunctions::message(Conflict::BusClash);
    EXPECT_TRUE(bus.startsWith(
        QStringLiteral("「SPI only」／「SPI + LCD」を選択した Slave MCU と、「I2C only」 , ")));
    EXPECT_TRUE(bus.contains(
        QStringLiteral("「I2C + LCD」を選択した Slave MCU に対しては同時にデータを転送出来ないため")));
    EXPECT_TRUE(SlaveFunctions::message(Conflict::None).isEmpty());
}

TEST(SlaveFunctionsTest, CommandsFollowTheStems)
{
    EXPECT_EQ(SlaveFunctions::slaveCommand(7, 1), QStringLiteral("I2C_AVR_S1"));
    EXPECT_EQ(SlaveFunctions::slaveCommand(5, 6), QStringLiteral("SPI_LCD_AVR_S6"));
    EXPECT_EQ(SlaveFunctions::slaveCommand(9, 0), QStringLiteral("I2C_LCD_AVR_S0"));
    EXPECT_EQ(SlaveFunctions::slaveCommand(1, 7), QStringLiteral("SPI_only_AVR_S7"));
    // Valid indexes run from 0 to 9, and both neighbours of that range give a null pointer, which
    // callers have to test before they dereference the result.
    EXPECT_EQ(SlaveFunctions::function(-1), nullptr);
    EXPECT_EQ(SlaveFunctions::function(10), nullptr);
    EXPECT_STREQ(SlaveFunctions::function(8)->item, "I2C + PWM");
}

struct DisplayCase
{
    std::initializer_list<int> functions;
    const char* motor;
    const char* bus;
    bool spiRadios;
    bool i2cFields;
    bool execute;
};

TEST(SlaveFunctionsTest, Display)
{
    // When both buses are present, SPI wins: {1, 7} shows the SPI text, turns the radios on and
    // leaves the I2C fields off. Likewise {3, 2} shows "Motor" rather than "PWM". The execute flag
    // is true exactly in the rows that name a bus, and the leading space in " Not selected" is
    // part of the bus text.
    const DisplayCase cases[] = {
        {{8}, "PWM", "「I2C」 function", false, true, true},
        {{1, 7}, "Not selected", "「SPI」 function", true, false, true},
        {{9, 5}, "Not selected", "「SPI」 function", true, false, true},
        {{4}, "Not selected", " Not selected", false, false, false},
        {{}, "Not selected", " Not selected", false, false, false},
        {{0, 0}, "Not selected", " Not selected", false, false, false},
        {{3, 2}, "Motor", " Not selected", false, false, false},
        {{6}, "PWM", " Not selected", false, false, false},
        {{7}, "Not selected", "「I2C」 function", false, true, true},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>(c.functions)));
        const FunctionDisplay d = FunctionDisplay::of(tallyOf(c.functions));
        EXPECT_EQ(d.motorText, QString::fromUtf8(c.motor));
        EXPECT_EQ(d.busText, QString::fromUtf8(c.bus));
        EXPECT_EQ(d.enabled[0], c.i2cFields); // TextField240
        EXPECT_EQ(d.enabled[1], c.i2cFields); // PopupMenu9
        EXPECT_EQ(d.enabled[2], c.execute);   // PushButton8
        // The entries from 3 onwards share one state, so a control appended to the array is
        // expected to follow the SPI radios as well.
        for (size_t r = 3; r < d.enabled.size(); ++r)
            EXPECT_EQ(d.enabled[r], c.spiRadios) << r;
    }
    EXPECT_EQ(FunctionDisplay::ofFunction(8).motorText, QStringLiteral("PWM"));
}

TEST(SlaveFunctionsTest, SelectLinesOfEverySlave)
{
    // Position is the slave number, so slave 2 sits on pin 13; reordering the list assigns the
    // slaves to other pins.
    const int pins[] = {5, 6, 13, 19, 26, 12, 16, 20};
    for (int slave = 0; slave < 8; ++slave) {
        for (int level : {0, 1}) {
            const QString call = QStringLiteral("gpio -g write %1 %2;").arg(pins[slave]).arg(level);
            // Selecting means driving low: level 0 goes with true. For slave 0 the expected line
            // is "gpio -g write 5 0;" twice, joined without a space.
            const QString line = mcu::SelectLines::setOneLine(slave, level == 0);
            EXPECT_EQ(line, call + call);
            for (QChar ch : line)
                EXPECT_LT(ch.unicode(), 0x80) << "plain ASCII: " << slave;
        }
    }
}

} // namespace
