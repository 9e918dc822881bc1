// The PWM / Motor page's logic that needs no window: packets, entries, read-outs, checks.
#include "shared/Module1.h"
#include "peripherals/motor/CompareEntry.h"
#include "peripherals/motor/MechanicalEntry.h"
#include "peripherals/motor/MotorChecks.h"
#include "peripherals/motor/MotorCommands.h"
#include "peripherals/motor/MotorPacket.h"
#include "peripherals/motor/MotorSettings.h"
#include "peripherals/motor/TimerReadouts.h"

#include <gtest/gtest.h>

using namespace peripherals::motor;

namespace {

// The starting input for the cases outside the slave role; F becomes the first digit of the
// packet's second byte.
MotorPacket::Input standAlone()
{
    MotorPacket::Input in;
    in.packetDigit = QStringLiteral("F");
    return in;
}

} // namespace

// A packet is four leading digits followed by twelve pairs of register and value. The first byte
// is 30, or B0 in the slave role. The second byte holds the packet digit and then B, one less than
// the number of pairs.
TEST(MotorPacket, CarriesTheTwelvePairsInTheirOrder)
{
    struct Case
    {
        const char* what;
        MotorPacket::Input in;
        const char* text;
    };
    // Motor X awake, enabled, turning right; 1999 at 1/8 with 16 micro-steps.
    MotorPacket::Input x = standAlone();
    // The three values are sleep, enable and direction. The first two work inverted: 1 means awake
    // and 0 means enabled.
    x.x = {1, 0, 1};
    x.microStepCode = 2;
    x.clockSelect = 2;
    // Speed is split over two pairs: 1999 is 07CF, so pair 30 carries 07 and pair 31 carries CF.
    x.speed = 1999;
    MotorPacket::Input step = x;
    step.mode = 3;
    // 199 is C7, found in pair 4D, while mode 3 turns pair 32 from 00 into 08.
    step.stepValue = 199;
    // PWM only: nothing chosen but the divider, every saved set at its start values.
    MotorPacket::Input pwm;
    pwm.packetDigit = QStringLiteral("5");
    // The divider choice is added to 18 in the last pair: 1 gives 3419, 2 gives 341A, and no
    // choice gives 3418.
    pwm.clockSelect = 1;
    // Slave role, motor Y awake and enabled turning up, Z at its start values.
    MotorPacket::Input slave;
    slave.slaveRole = true;
    slave.packetDigit = QStringLiteral("A");
    slave.y = {1, 0, 1};
    slave.microStepCode = 2;
    slave.clockSelect = 2;
    slave.mode = 3;
    slave.stepValue = 199;
    slave.speed = 1249;
    MotorPacket::Input neither = standAlone();
    neither.mode = 0;

    const Case cases[] = {
        {"motor X", x, "30FB3533361437023200380039004DFF4EFF300731CF3323341A"},
        {"step", step, "30FB3533361437033208380039C74DFF4EFF300731CF3323341A"},
        {"pwm only", pwm, "305B3520369437023200380039004DFF4EFF30FF31FF33233419"},
        {"slave", slave, "B0AB353036C437033208380039C74DFF4EFF300431E13323341A"},
        {"no mode", neither, "30FB3520369437003200380039004DFF4EFF30FF31FF33233418"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MotorPacket::build(c.in), QLatin1String(c.text)) << c.what;
        // Four leading digits and twelve pairs of four digits: 4 + 48 = 52.
        EXPECT_EQ(MotorPacket::build(c.in).size(), 52) << c.what;
    }
}

TEST(MotorPacket, MotorsYAndZShareOneSleepBit)
{
    const DriverLines x;
    const DriverLines awake{1, 1, 0};
    const DriverLines asleep{0, 1, 0};
    // Bit 20 is set only when Y and Z are both awake. The slave packet above shows the same: Y is
    // awake but Z is not, so its value C4 has the bit clear.
    EXPECT_EQ(MotorPacket::driverRegister36(x, asleep, awake) & 0x20, 0);
    EXPECT_EQ(MotorPacket::driverRegister36(x, awake, asleep) & 0x20, 0);
    EXPECT_EQ(MotorPacket::driverRegister36(x, awake, awake) & 0x20, 0x20);
    EXPECT_EQ(MotorPacket::driverRegister36({1, 0, 1}, {1, 0, 1}, {1, 0, 1}), 0x68);
    EXPECT_EQ(MotorPacket::driverRegister35(3, {1, 1, 1}), 0x3B);
}

TEST(MotorPacket, StopLeavesTimerOneWithoutAClock)
{
    // The same layout with three pairs, hence the 2 after the packet digit. The closing 3418
    // equals the last pair of a full packet built with no divider chosen.
    EXPECT_EQ(MotorPacket::stop(false, QStringLiteral("0")), QStringLiteral("3002320033033418"));
    EXPECT_EQ(MotorPacket::stop(false, QStringLiteral("F")), QStringLiteral("30F2320033033418"));
    EXPECT_EQ(MotorPacket::stop(true, QStringLiteral("5")), QStringLiteral("B052320033033418"));
}

// The result is text, and anything within range comes back exactly as typed: "1.5" keeps its
// fraction and "050" its leading zero. Empty and non-numeric text also pass through, so callers
// cannot take the result for a number.
TEST(CompareEntry, CorrectsOnlyWhatIsOutOfRange)
{
    const char* const cases[][2] = {
        {"70000", "65535"}, {"65536", "65535"}, {"65535.5", "65535"}, {"65535", "65535"}, {"1.5", "1.5"},
        {"0", "1"},         {"-0", "1"},        {"-1", "1"},          {"-70000", "1"},    {"", ""},
        {"00", "00"},       {"abc", "abc"},     {"050", "050"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompareEntry::correct16(QLatin1String(c[0])), QLatin1String(c[1])) << c[0];
}

// Fractions are cut off. The step value is one less than the entry, and the limits apply after the
// subtraction: 65537 - 1 is still too large and gives 65535, while 0 - 1 stops at 0 instead of
// wrapping round.
TEST(CompareEntry, ValuesReadFromTextStayWithinSixteenBits)
{
    const struct
    {
        const char* text;
        int compare;
        int step;
    } cases[] = {
        {"1999", 1999, 1998},
        {"12.9", 12, 11},
        {"70000", 65535, 65535},
        {"-5", 0, 0},
        {"0", 0, 0},
        {"", 0, 0},
        {"abc", 0, 0},
        {"1", 1, 0},
        {"200", 200, 199},
        {"65535", 65535, 65534},
        {"2.7", 2, 1},
        {"0.5", 0, 0},
        {"65537", 65535, 65535},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompareEntry::compareValue(QLatin1String(c.text)), c.compare) << c.text;
        EXPECT_EQ(CompareEntry::stepValue(QLatin1String(c.text)), c.step) << c.text;
    }
    // The slider runs the other way, as 65535 minus the value, and here the entry is rounded, not
    // cut: 12.6 becomes 13 and 1000.5 becomes 1001.
    EXPECT_EQ(CompareEntry::sliderValue(QStringLiteral("12.6")), 65522);
    EXPECT_EQ(CompareEntry::sliderValue(QStringLiteral("1000.5")), 64534);
    EXPECT_EQ(CompareEntry::sliderValue(QStringLiteral("0")), 65535);
}

// The time in milliseconds is divider * (compare + 1) / 16000, so 8 * 2000 / 16000 = 1. Numbers
// are shown with six significant digits: 4194.304 reads 4194.3, and very small values switch to
// exponent form.
TEST(TimerReadouts, ShowPeriodsAndDutyInTheProgramsNumberText)
{
    const struct
    {
        int divider;
        int compare;
        const char* text;
    } cases[] = {
        {1024, 65535, "4194.3"}, {8, 1999, "1"},     {64, 2499, "10"},         {256, 62499, "1000"},
        {8, 1249, "0.625"},      {1, 0, "6.25e-05"}, {1024, 30000, "1920.06"}, {1, 65535, "4.096"},
        {64, 249, "1"},          {8, 999, "0.5"},    {1, 65534, "4.09594"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimerReadouts::cycleTimeText(c.divider, c.compare),
                  QStringLiteral("Cycle time = ") + QLatin1String(c.text) + QStringLiteral("[mS]"))
            << c.divider << "/" << c.compare;
        // The pulse width uses the same formula and number text as the cycle time; only the label
        // differs.
        EXPECT_EQ(TimerReadouts::pulseWidthText(c.divider, c.compare),
                  QStringLiteral("Pulse width = ") + QLatin1String(c.text) + QStringLiteral("[mS]"));
    }
    // Duty is pulse width over period in percent: 1 of 3 gives 33.3333.
    const struct
    {
        const char* pulseWidth;
        const char* period;
        const char* duty;
    } duties[] = {
        {"32768", "65535", "50.0008"},
        {"50", "50", "100"},
        {"1", "3", "33.3333"},
        {"1000", "65535", "1.5259"},
        {"2", "65535", "0.0030518"},
        // No period: an empty pulse, never the undefined ratio's text.
        {"0", "0", "0"},
        {"5", "0", "0"},
    };
    for (const auto& d : duties)
        EXPECT_EQ(TimerReadouts::dutyText(QLatin1String(d.pulseWidth), QLatin1String(d.period)),
                  QLatin1String(d.duty))
            << d.pulseWidth << "/" << d.period;
}

TEST(TimerReadouts, MotorModeHoldsPulseWidthAtHalfThePeriodRoundedUp)
{
    const int cases[][2] = {{65535, 32768}, {1001, 501}, {1000, 500}, {7, 4}, {3, 2}, {1, 1}, {0, 0}};
    // The function takes and returns slider positions, which run opposite to the values, so both
    // sides are turned round with 65535 - x. A period of 1001 must give a pulse width of 501.
    for (const auto& c : cases)
        EXPECT_EQ(65535 - TimerReadouts::halfPeriodSlider(65535 - c[0]), c[1]) << c[0];
}

TEST(MotorChecks, RefuseInTheOrderTheUserMeetsThem)
{
    using S = MotorChecks::Situation;
    // The first four cases each fill in one more choice, which exposes the next refusal: motor,
    // micro-step, divider, slave. With 3 or 0 as the fourth value, motor and micro-step are not
    // asked for, but the divider still is.
    const struct
    {
        S s;
        MotorChecks::Refusal refusal;
    } cases[] = {
        {{0, 0, 0, 2, true, 0}, MotorChecks::NoMotor},    {{1, 0, 0, 2, true, 0}, MotorChecks::NoMicroStep},
        {{1, 1, 0, 2, true, 0}, MotorChecks::NoDivider},  {{1, 1, 1, 2, true, 0}, MotorChecks::NoSlave},
        {{1, 1, 1, 2, true, 1}, MotorChecks::None},       {{0, 0, 1, 3, false, 0}, MotorChecks::None},
        {{0, 0, 0, 3, false, 0}, MotorChecks::NoDivider}, {{0, 0, 0, 0, false, 0}, MotorChecks::NoDivider},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MotorChecks::execute(c.s), c.refusal);
    EXPECT_TRUE(MotorChecks::message(MotorChecks::NoDivider)
                    .startsWith(QStringLiteral("DIV_NUM が選択されていません。\r")));
}

TEST(MotorSettings, PanelToWorkingToSavedAndBack)
{
    shared::Module1 m;
    m.assignStartValues();
    PanelReading panel;
    // The tick boxes are stored inverted: sleep not ticked gives Sleep 1, and enable ticked gives
    // Enable 0.
    panel.sleepTicked = false;
    panel.enableTicked = true;
    panel.firstDirection = false;
    panel.secondDirection = true;
    panel.periodText = QStringLiteral("12.9");
    // Row 0 is the popup's heading and not a choice, so reading it must not overwrite the
    // micro-step already held.
    panel.microStepRow = 0;
    panel.dividerRow = 2;
    MotorSettings::readPanel(m, panel);
    EXPECT_EQ(m.Sleep, 1);
    EXPECT_EQ(m.Enable, 0);
    EXPECT_EQ(m.Direction, 1);
    EXPECT_EQ(m.Speed, 12);
    EXPECT_EQ(m.MicroStep, 3); // the heading leaves it
    EXPECT_EQ(m.DivideVal, 8);

    // Set 0 means no motor: the call is accepted but saves nothing, so Speed_a keeps its start
    // value.
    MotorSettings::store(m, 0);
    EXPECT_EQ(m.Speed_a, 65535);
    MotorSettings::store(m, 1);
    EXPECT_EQ(m.Sleep_a, 1);
    EXPECT_EQ(m.Speed_a, 12);
    EXPECT_EQ(m.DivideVal_a, 8);
    // Storing set 1 must leave the other sets alone.
    EXPECT_EQ(m.Speed_e, 65535);

    // Set 3 was never stored, so loading it brings the start values into the working ones. Set 1
    // then returns what was saved, which shows that the load did not disturb it.
    MotorSettings::load(m, 3);
    EXPECT_EQ(m.Speed, 65535);
    EXPECT_EQ(m.Sleep, 0);
    MotorSettings::load(m, 1);
    EXPECT_EQ(m.Speed, 12);
    EXPECT_EQ(m.Direction, 1);

    // Neither radio on leaves the direction.
    panel.secondDirection = false;
    panel.periodText = QStringLiteral("-5");
    MotorSettings::readPanel(m, panel);
    EXPECT_EQ(m.Direction, 1);
    // A negative period is held at 0, as in CompareEntry.
    EXPECT_EQ(m.Speed, 0);
}

TEST(MotorCommands, EveryPopupRowHasItsCommandAndValue)
{
    EXPECT_EQ(MotorCommands::divider().rowOf(256), 4);
    // A value that is not in the table falls back to row 0, the heading.
    EXPECT_EQ(MotorCommands::divider().rowOf(100), 0);
    EXPECT_EQ(MotorCommands::microStep().rowOf(3), 4);
    // Rows outside the table give a null pointer at both ends, so a caller must check before using
    // the choice.
    EXPECT_EQ(MotorCommands::microStep().choice(5), nullptr);
    EXPECT_EQ(MotorCommands::microStep().choice(-1), nullptr);
    EXPECT_STREQ(MotorCommands::motorChoice().choice(2)->command, "Select_Elevation_Motor");
    EXPECT_NE(MotorCommands::field(FieldCommand::PulseWidth).slider, nullptr);
    // Not every field has a slider; code that handles fields in general has to allow for null
    // here.
    EXPECT_EQ(MotorCommands::field(FieldCommand::StepCount).slider, nullptr);
}

// The checks run in a fixed order: start, length, then content. "-123456789" is ten bytes long but
// is refused for its start, and four full-width digits are refused for length before anyone asks
// whether they are numbers.
TEST(MechanicalEntry, AcceptsOneToNineBytesOfDigitsWithOnePoint)
{
    // Length is counted in UTF-8 bytes, the point included: one full-width digit takes three, so
    // four of them make 12. A lone "." is accepted, so an accepted entry need not contain a digit.
    const struct
    {
        const char* utf8;
        MechanicalEntry::Verdict verdict;
    } cases[] = {
        {"-5", MechanicalEntry::BadStart},
        {"", MechanicalEntry::BadStart},
        {"-123456789", MechanicalEntry::BadStart},
        {"5-", MechanicalEntry::NotANumber},
        {"1234567890", MechanicalEntry::TooLong},
        {"12345678.9", MechanicalEntry::TooLong},
        {"123456789", MechanicalEntry::Accepted},
        {"1234567.8", MechanicalEntry::Accepted},
        {"1.2.3", MechanicalEntry::NotANumber},
        {".", MechanicalEntry::Accepted},
        {"007.", MechanicalEntry::Accepted},
        {"\xEF\xBC\x95", MechanicalEntry::NotANumber}, // one full-width digit
        {"\xEF\xBC\x95\xEF\xBC\x95\xEF\xBC\x95\xEF\xBC\x95", MechanicalEntry::TooLong}, // four of them
        {"+1", MechanicalEntry::NotANumber},
        {"1 ", MechanicalEntry::NotANumber},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MechanicalEntry::check(QString::fromUtf8(c.utf8)), c.verdict) << c.utf8;
    EXPECT_EQ(MechanicalEntry::message(MechanicalEntry::Accepted), QString());
}
