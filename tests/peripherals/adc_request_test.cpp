// The Analog tab's plain functions: the start and stop requests, the rate and its label, the
// burst count, the field corrections and the command tables.
#include "peripherals/adc/AdcCommandTable.h"
#include "peripherals/adc/AdcEntry.h"
#include "peripherals/adc/AdcRequest.h"

#include <gtest/gtest.h>

#include <QSet>

using peripherals::adc::AdcCommand;
using peripherals::adc::AdcCommandTable;
using peripherals::adc::AdcEntry;
using peripherals::adc::AdcRequest;
using Refusal = AdcRequest::Refusal;

namespace {

// A panel that passes every check: own board, "Burst", 1/64, cycle 26, channel 0, IREG[0].
AdcRequest::Input ready()
{
    // The three indexes count menu rows with the heading at 0, so 1 is the first real choice.
    // Cycle 26 is the lowest that divider 64 allows, so a test can break a single check by
    // changing a single field.
    AdcRequest::Input in;
    in.packetDigit = QStringLiteral("F");
    in.reference = 1;
    in.mode = 1;
    in.oneTime = false;
    in.cycle = 26;
    in.divider = 64;
    in.burst = QStringLiteral("4");
    in.channelIndex = 1;
    in.destinationIndex = 1;
    in.dividerIndex = 3;
    return in;
}

} // namespace

// Characters 28 to 31 of the request are the code 20 and its value. The high nibble of the value
// is the count less one and the low nibble is the mode, so a count of 15 in mode 1 gives 20E1.
TEST(AdcRequest, TheBurstNibbleHoldsTheCountInOneToSixteen)
{
    struct Case
    {
        const char* text;
        int mode;
        const char* pair;
        bool corrected;
    };
    // The text counts up to the first character that does not fit a whole number: 15.9 is 15, 8x
    // is 8, and abc or an empty text is 0. Anything below 1 is raised to 1 without setting the
    // flag, which is set for 16 and 20 but not for 15.
    const Case cases[] = {
        {"20", 1, "20F1", true},   {"20", 2, "20F2", true},    {"16", 1, "20F1", true},
        {"15", 1, "20E1", false},  {"15.9", 1, "20E1", false}, {"0", 1, "2001", false},
        {"-3", 1, "2001", false},  {"abc", 1, "2001", false},  {"", 1, "2001", false},
        {"2.7", 1, "2011", false}, {"8x", 1, "2071", false},
    };
    for (const Case& k : cases) {
        AdcRequest::Input in = ready();
        in.burst = QLatin1String(k.text);
        in.mode = k.mode;
        in.oneTime = k.mode == 2;
        const AdcRequest::Result r = AdcRequest::start(in);
        ASSERT_EQ(r.refusal, Refusal::None) << k.text;
        EXPECT_EQ(r.request.mid(28, 4), QLatin1String(k.pair)) << k.text;
        EXPECT_EQ(r.burstCorrected, k.corrected) << k.text;
    }
}

// The first three cases fail later checks as well, so the refusal that comes back shows the order:
// slaves, channel, destination, divider. Neither the divider check nor the rate check applies in
// One time.
TEST(AdcRequest, StartChecksInOrderThenTheRateOutsideOneTime)
{
    struct Case
    {
        const char* name;
        void (*set)(AdcRequest::Input&);
        Refusal refusal;
    };
    const Case cases[] = {
        {"slave, none ticked, nothing chosen",
         [](AdcRequest::Input& in) {
             in.slaveRole = true;
             in.channelIndex = in.destinationIndex = in.dividerIndex = 0;
         },
         Refusal::NoSlave},
        {"channel and destination headings",
         [](AdcRequest::Input& in) { in.channelIndex = in.destinationIndex = 0; }, Refusal::NoChannel},
        {"destination and divider headings",
         [](AdcRequest::Input& in) { in.destinationIndex = in.dividerIndex = 0; }, Refusal::NoDestination},
        {"divider heading", [](AdcRequest::Input& in) { in.dividerIndex = 0; }, Refusal::NoDivider},
        {"divider heading in One time",
         [](AdcRequest::Input& in) {
             in.dividerIndex = 0;
             in.oneTime = true;
         },
         Refusal::None},
        {"slave with a slave ticked",
         [](AdcRequest::Input& in) {
             in.slaveRole = true;
             in.selectedSlaves = 2;
         },
         Refusal::None},
        {"too fast", [](AdcRequest::Input& in) { in.cycle = 25; }, Refusal::RateTooHigh},
        {"too fast in One time",
         [](AdcRequest::Input& in) {
             // Divider 64 with cycle 0 would be 250 KHz, far over the limit, so passing proves
             // that the rate is not checked.
             in.cycle = 0;
             in.oneTime = true;
         },
         Refusal::None},
    };
    for (const Case& k : cases) {
        AdcRequest::Input in = ready();
        k.set(in);
        const AdcRequest::Result r = AdcRequest::start(in);
        EXPECT_EQ(r.refusal, k.refusal) << k.name;
        EXPECT_EQ(r.request.isEmpty(), k.refusal != Refusal::None) << k.name;
    }
}

TEST(AdcRequest, TheRateLimitFallsBetweenTheListedCycles)
{
    struct Case
    {
        int divider, refused, sent;
    };
    // The rate is 16000 / (divider * (cycle + 1)) KHz and may not exceed 9.6. For 64, cycle 25
    // gives 16000 / 1664 = 9.615 and is refused, while 26 gives 16000 / 1728 = 9.259 and is sent.
    const Case cases[] = {{64, 25, 26}, {8, 207, 208}, {256, 5, 6}, {1024, 0, 1}};
    for (const Case& k : cases) {
        AdcRequest::Input in = ready();
        in.divider = k.divider;
        in.cycle = k.refused;
        EXPECT_EQ(AdcRequest::start(in).refusal, Refusal::RateTooHigh) << k.divider;
        in.cycle = k.sent;
        EXPECT_EQ(AdcRequest::start(in).refusal, Refusal::None) << k.divider;
    }
    AdcRequest::Input in = ready();
    // Undivided, even the slowest cycle, 255, still gives 16000 / 256 = 62.5 KHz, so no cycle gets
    // under the limit.
    in.divider = 1;
    for (const int cycle : {0, 100, 255}) {
        in.cycle = cycle;
        EXPECT_EQ(AdcRequest::start(in).refusal, Refusal::RateTooHigh) << cycle;
    }
    in.cycle = 255;
    // A start refused for its rate still carries that rate, which the message puts in its first
    // line.
    EXPECT_EQ(AdcRequest::message(Refusal::RateTooHigh, *AdcRequest::start(in).rate),
              QStringLiteral("ADC fs = 62.5[KHz]\r10[bit]AD変換の精度を確保するため、\rADC fsは "
                             "9.6[kHz]以下にする必要があります。"));
}

TEST(AdcRequest, RateLabelWritesTheRateAsThePlainRealText)
{
    struct Case
    {
        int divider, cycle;
        const char* label;
    };
    // The number has at most six significant digits and no trailing zeros: 0.9765625 becomes
    // 0.976563, and an even 20 stays 20. Divider 0 means none is set and gives xxxx, with no
    // division attempted.
    const Case cases[] = {
        {8, 255, "ADC fs = 7.8125[KHz]"},  {1, 255, "ADC fs = 62.5[KHz]"},
        {1, 0, "ADC fs = 16000[KHz]"},     {64, 255, "ADC fs = 0.976563[KHz]"},
        {8, 99, "ADC fs = 20[KHz]"},       {1024, 255, "ADC fs = 0.0610352[KHz]"},
        {256, 0, "ADC fs = 62.5[KHz]"},    {0, 255, "ADC fs = xxxx[KHz]"},
        {8, 235, "ADC fs = 8.47458[KHz]"}, {1, 254, "ADC fs = 62.7451[KHz]"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(AdcRequest::rateLabel(k.divider, k.cycle), QLatin1String(k.label))
            << k.divider << " " << k.cycle;
}

TEST(AdcRequest, StartInOneTimeShowsNoRateAndAnUnsetDividerSendsTheTimerStopped)
{
    AdcRequest::Input in = ready();
    in.oneTime = true;
    in.mode = 2;
    // Divider 0 turns the value after 3D into 00, where 64 would give 03. The cycle still goes
    // out, as 1A for 26.
    in.divider = 0;
    in.dividerIndex = 0;
    const AdcRequest::Result r = AdcRequest::start(in);
    EXPECT_EQ(r.refusal, Refusal::None);
    EXPECT_FALSE(r.rate.has_value());
    EXPECT_EQ(r.label, QStringLiteral("ADC fs = xxxx[KHz]"));
    EXPECT_EQ(r.request, QStringLiteral("30F96040643F3A1A3C023D003E02203221006203"
                                        "61CF"));
    // Outside "One time" an unset divider leaves the design text too, before the check refuses.
    in.oneTime = false;
    EXPECT_EQ(AdcRequest::start(in).label, QStringLiteral("ADC fs = xxxx[KHz]"));
}

TEST(AdcRequest, StopWritesZeroIntoTheControlRegisterAndWantsADividerInEveryMode)
{
    AdcRequest::Input in = ready();
    in.packetDigit = QStringLiteral("3");
    EXPECT_EQ(AdcRequest::stop(in).request, QStringLiteral("30306100"));
    in.slaveRole = true;
    EXPECT_EQ(AdcRequest::stop(in).refusal, Refusal::NoSlave);
    in.selectedSlaves = 1;
    // The slave role sets the top bit of the first byte, turning 30 into B0. The packet digit is
    // the high nibble of the second byte.
    EXPECT_EQ(AdcRequest::stop(in).request, QStringLiteral("B0306100"));
    // From here the faults pile up from the last check back to the first, so each new refusal
    // shows that its check runs before the earlier ones.
    in.oneTime = true;
    in.dividerIndex = 0;
    EXPECT_EQ(AdcRequest::stop(in).refusal, Refusal::NoDivider);
    in.destinationIndex = 0;
    EXPECT_EQ(AdcRequest::stop(in).refusal, Refusal::NoDestination);
    in.channelIndex = 0;
    EXPECT_EQ(AdcRequest::stop(in).refusal, Refusal::NoChannel);
}

TEST(AdcEntry, FieldsCorrectOutOfRangeEntriesAndKeepTheRest)
{
    struct Case
    {
        QString (*correct)(const QString&);
        const char* typed;
        const char* kept;
    };
    // A typed burst count is held to 2 through 8, narrower than the 1 to 16 that start() sends,
    // and a cycle to 0 through 255. Text in range comes back as typed, even 3.5 or 4x. For the
    // voltage the text 0 becomes 1, while 0.0 and 00 are kept.
    const Case cases[] = {
        {&AdcEntry::burst, "9", "8"},        {&AdcEntry::burst, "0", "2"},
        {&AdcEntry::burst, "", "2"},         {&AdcEntry::burst, "-5", "2"},
        {&AdcEntry::burst, "8", "8"},        {&AdcEntry::burst, "2", "2"},
        {&AdcEntry::burst, "3.5", "3.5"},    {&AdcEntry::burst, "4x", "4x"},
        {&AdcEntry::burst, "-0", "2"},       {&AdcEntry::voltage, "7.5", "5.0"},
        {&AdcEntry::voltage, "5.01", "5.0"}, {&AdcEntry::voltage, "5", "5"},
        {&AdcEntry::voltage, "0", "1"},      {&AdcEntry::voltage, "0.0", "0.0"},
        {&AdcEntry::voltage, "00", "00"},    {&AdcEntry::voltage, "-3", "0.0"},
        {&AdcEntry::voltage, "abc", "abc"},  {&AdcEntry::cycle, "300", "255"},
        {&AdcEntry::cycle, "-5", "0"},       {&AdcEntry::cycle, "12.3", "12.3"},
        {&AdcEntry::cycle, "abc", "abc"},    {&AdcEntry::cycle, "255", "255"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.correct(QLatin1String(k.typed)), QLatin1String(k.kept)) << k.typed;

    // The slider is 255 less the cycle, cut to a whole number. 12.3 gives 242.7, hence 242, and
    // 242 read back is cycle 13.
    EXPECT_EQ(AdcEntry::sliderFor(QStringLiteral("12.3")), 242);
    EXPECT_EQ(AdcEntry::sliderFor(QStringLiteral("255")), 0);
    EXPECT_EQ(AdcEntry::sliderFor(QStringLiteral("abc")), 255);
    EXPECT_EQ(AdcEntry::cycleFor(242), 13);
}

TEST(AdcCommandTable, EveryCommandIsNamedOnceAndFoundAgain)
{
    const QList<AdcCommand>& all = AdcCommandTable::settings();
    ASSERT_EQ(all.size(), 42);
    QSet<QString> names;
    for (const AdcCommand& c : all) {
        const QString name = QLatin1String(c.command);
        EXPECT_FALSE(names.contains(name)) << c.command;
        names.insert(name);
        ASSERT_NE(AdcCommandTable::find(name), nullptr);
        // Comparing addresses means find() has to return the row of the shared list itself; a copy
        // with equal contents would fail.
        EXPECT_EQ(AdcCommandTable::find(name), &c);
    }
    EXPECT_EQ(AdcCommandTable::find(AdcCommandTable::start()), nullptr);
}

TEST(AdcCommandTable, DividerRowsGiveTheClockSelectCodes)
{
    // Row 0 is the heading and carries 1024 just as row 5 does, so both give 5.
    const int codes[] = {5, 1, 2, 3, 4, 5};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(AdcRequest::clockSelect(AdcCommandTable::dividers()[i].divider), codes[i]) << i;
    // A divider outside the table, such as 0 for unset or 2, gives code 0.
    EXPECT_EQ(AdcRequest::clockSelect(0), 0);
    EXPECT_EQ(AdcRequest::clockSelect(2), 0);
}
