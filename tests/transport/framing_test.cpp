#include "transport/Framing.h"

#include <gtest/gtest.h>

struct FrameCase
{
    const char* tx;
    const char* trailer;
    QByteArray wire;
};

TEST(Framing, TrailerIsTheNibbleSumModulo16ThenD)
{
    const FrameCase cases[] = {
        {"31F0FF", "1D", QByteArray::fromHex("31F0FF1D")},
        {"30F005AA", "BD", QByteArray::fromHex("30F005AABD")},
        {"B1F1FF00", "AD", QByteArray::fromHex("B1F1FF00AD")},
        {"31F0FE", "0D", QByteArray::fromHex("31F0FE0D")},
        {"31", "4D", QByteArray::fromHex("314D")},
        {"30f005aa", "BD", QByteArray::fromHex("30F005AABD")},
        {"", "0D", QByteArray::fromHex("0D")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(transport::trailerText(QString::fromLatin1(c.tx)), QString::fromLatin1(c.trailer)) << c.tx;
        EXPECT_EQ(transport::frameBytes(QString::fromLatin1(c.tx)).toHex().toUpper(), c.wire.toHex().toUpper()) << c.tx;
    }
}

TEST(Framing, HexDigits)
{
    EXPECT_EQ(transport::hexDigitValue(QLatin1Char('a')), 10);
    EXPECT_EQ(transport::hexDigitValue(QLatin1Char('F')), 15);
    EXPECT_EQ(transport::hexDigitValue(QLatin1Char('G')), -1);
    EXPECT_EQ(transport::hexDigitValue(QLatin1Char(' ')), -1);
}
