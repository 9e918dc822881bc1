#include "registers/HexByteEntry.h"
#include "registers/SelectionCount.h"

#include <gtest/gtest.h>

using registers::HexByteEntry;
using registers::SelectionCount;

struct EntryCase
{
    QString typed;
    QString after;
    bool accepted;
};

TEST(RegisterRowsEntry, TwoHexDigitsPassOneDigitIsPaddedEverythingElseIsRefusedAsLeft)
{
    const EntryCase cases[] = {
        {QStringLiteral("5A"), QStringLiteral("5A"), true},
        {QStringLiteral("00"), QStringLiteral("00"), true},
        {QStringLiteral("ff"), QStringLiteral("ff"), true}, // lower case kept as typed
        {QStringLiteral("0a"), QStringLiteral("0a"), true},
        {QStringLiteral("aF"), QStringLiteral("aF"), true},
        {QStringLiteral("7"), QStringLiteral("07"), true},
        {QStringLiteral("A"), QStringLiteral("0A"), true},
        {QStringLiteral("c"), QStringLiteral("0c"), true},
        {QString(), QStringLiteral("0"), false},               // padded, then one digit short
        {QStringLiteral("G"), QStringLiteral("0G"), false},    // the pad stays
        {QStringLiteral("123"), QStringLiteral("123"), false}, // never cut
        {QStringLiteral("1Z3"), QStringLiteral("1Z3"), false},
        {QStringLiteral("XYZ"), QStringLiteral("XYZ"), false},
        {QStringLiteral("1G"), QStringLiteral("1G"), false},
        {QStringLiteral("G1"), QStringLiteral("G1"), false},
        {QStringLiteral(" 5"), QStringLiteral(" 5"), false}, // blanks are not trimmed
        {QStringLiteral("5 "), QStringLiteral("5 "), false},
        {QStringLiteral("  "), QStringLiteral("  "), false},
        {QStringLiteral(" "), QStringLiteral("0 "), false},
        {QStringLiteral("0x"), QStringLiteral("0x"), false},
        {QStringLiteral("g0"), QStringLiteral("g0"), false},
        {QStringLiteral("é"), QStringLiteral("0é"), false},      // one character outside ASCII
        {QStringLiteral("１２"), QStringLiteral("１２"), false}, // full-width digits
        {QStringLiteral("5é"), QStringLiteral("5é"), false},
        {QString::fromUcs4(U"\U0001F600"), QStringLiteral("0") + QString::fromUcs4(U"\U0001F600"), false},
    };
    for (const EntryCase& c : cases) {
        const HexByteEntry::Result r = HexByteEntry::check(c.typed);
        EXPECT_EQ(r.text, c.after) << c.typed.toStdString();
        EXPECT_EQ(r.accepted, c.accepted) << c.typed.toStdString();
    }
}

TEST(RegisterRowsEntry, OnlyReturnAndTabEndAnEntry)
{
    EXPECT_TRUE(HexByteEntry::endsEntry(QString(QChar(13))));
    EXPECT_TRUE(HexByteEntry::endsEntry(QString(QChar(9))));
    for (const int code : {3, 8, 10, 27, 28, 29, 30, 31, 32, 48, 65, 127})
        EXPECT_FALSE(HexByteEntry::endsEntry(QString(QChar(code)))) << code;
    EXPECT_FALSE(HexByteEntry::endsEntry(QString()));
}

struct StepCase
{
    bool ticked;
    int flagBefore;
    int countBefore;
    int flagAfter;
    int countAfter;
};

TEST(RegisterRowsEntry, CountStepsOnlyWithTheRowFlag)
{
    // clang-format off
    const StepCase cases[] = {
        {true, 0, 0, 1, 1},
        {true, 0, 5, 1, 6},
        {true, 1, 3, 1, 3},  // set again: already counted
        {false, 1, 3, 0, 2},
        {false, 1, 0, 0, 0}, // floor at zero
        {false, 0, 3, 0, 3}, // cleared again: was not counted, count does not drift
        {false, 0, 0, 0, 0},
    };
    // clang-format on
    for (const StepCase& c : cases) {
        int flag = c.flagBefore;
        int count = c.countBefore;
        SelectionCount::step(c.ticked, flag, count);
        EXPECT_EQ(flag, c.flagAfter) << c.ticked << c.flagBefore << c.countBefore;
        EXPECT_EQ(count, c.countAfter) << c.ticked << c.flagBefore << c.countBefore;
    }
}
