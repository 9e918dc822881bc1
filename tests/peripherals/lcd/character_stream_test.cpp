/*
 * Checks the hex text CharacterStream builds for a list entry and the request header put before
 * it. Each character becomes a pair of four hex digits, 4C and a one-byte code, and an entry
 * shorter than 20 characters is filled up with 4C00 pairs.
 */
#include "peripherals/lcd/CharacterStream.h"

#include <gtest/gtest.h>

using peripherals::lcd::CharacterStream;

namespace {

QString fillers(int n)
{
    return QStringLiteral("4C00").repeated(n);
}

} // namespace

TEST(CharacterStream, PairsAndFillers)
{
    struct Case
    {
        QString entry;
        QString pairs;
        int length;
    };
    // The length counts characters, not UTF-16 units: the emoji takes two QChars in the entry but
    // gives one "?" pair, so "A", emoji, "B" has length 3.
    const Case cases[] = {
        {QStringLiteral("ABC"), QStringLiteral("4C414C424C43") + fillers(17), 3},
        {QString(), fillers(20), 0},
        {QStringLiteral("AB1"), QStringLiteral("4C414C424C31") + fillers(17), 3},
        {QStringLiteral(" a\n"), QStringLiteral("4C204C614C0A") + fillers(17), 3},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRST"), QString(), 20},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), QString(), 25},
        // Half-width katakana take their one-byte codes; anything else the display lacks is "?".
        {QStringLiteral("ｱｲ"), QStringLiteral("4CB14CB2") + fillers(18), 2},
        {QStringLiteral("｡ﾟ"), QStringLiteral("4CA14CDF") + fillers(18), 2},
        {QStringLiteral("é"), QStringLiteral("4C3F") + fillers(19), 1},
        {QStringLiteral("あ"), QStringLiteral("4C3F") + fillers(19), 1},
        {QString::fromUcs4(U"\U0001F600"), QStringLiteral("4C3F") + fillers(19), 1},
        {QString::fromUcs4(U"A\U0001F600B"), QStringLiteral("4C414C3F4C42") + fillers(17), 3},
    };
    for (const Case& c : cases) {
        const CharacterStream::Stream s = CharacterStream::build(c.entry);
        EXPECT_EQ(s.length, c.length) << c.entry.toStdString();
        // Rows with no pairs given are held to the length and size checks only.
        if (!c.pairs.isEmpty()) {
            EXPECT_EQ(s.pairs, c.pairs) << c.entry.toStdString();
        }
        // Four digits a pair with a minimum of 20 pairs: length 3 gives 80 digits, length 25 gives
        // 100.
        EXPECT_EQ(s.pairs.size(), 4 * qMax(20, c.length)) << c.entry.toStdString();
    }
    // Long entries go whole, one pair per character and no filler.
    EXPECT_EQ(CharacterStream::build(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY")).pairs.right(8),
              QStringLiteral("4C584C59"));
}

TEST(CharacterStream, Request)
{
    // The flag changes the first byte from 40 to C0, and the digit becomes the upper half of the
    // second byte, before a 5; the pairs follow unchanged.
    EXPECT_EQ(CharacterStream::request(false, QStringLiteral("F"), QString()), QStringLiteral("40F5"));
    EXPECT_EQ(CharacterStream::request(true, QStringLiteral("3"), QStringLiteral("4C41")),
              QStringLiteral("C0354C41"));
}
