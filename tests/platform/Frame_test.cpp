/*
 * Checks the helpers that put the closing byte on frames to the board and on its replies. Both
 * take the sum of the body's hex digits modulo 16 as the high nibble; the low nibble is D for a
 * frame and E for a reply. The frame cases run as one parameterised test, the replies as a plain
 * one.
 */
#include "support/Frame.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TrailerCase
{
    const char* name;
    QByteArray body;
    quint8 trailer;
};

void PrintTo(const TrailerCase& c, std::ostream* os)
{
    *os << c.name;
}

// Worked out by hand from the digit rule, so the helper is checked against the rule and not
// against itself.
const TrailerCase trailerCases[] = {
    {"VersionRead", QByteArray::fromHex("31F0FF"), 0x1D},    // 3+1+15+0+15+15 = 49 -> 1
    {"SingleWrite", QByteArray::fromHex("30000511"), 0xAD},  // 3+0+0+0+0+5+1+1 = 10
    {"SumPast16", QByteArray::fromHex("3100F0"), 0x3D},      // 3+1+0+0+15+0 = 19 -> 3
    {"SumExactly16", QByteArray::fromHex("31000C"), 0x0D},   // 3+1+0+0+0+12 = 16 -> 0
    {"LargeSum", QByteArray::fromHex("31F3FFFFFFFF"), 0xED}, // 3+1+15+3+4*30 = 142 -> 14
    {"EmptyBody", QByteArray(), 0x0D},
};

class FrameTrailerTest : public ::testing::TestWithParam<TrailerCase>
{
};

// frame() must agree with frameTrailer(): the body unchanged, then that one byte. An empty body
// sums to 0 and still gets its 0D.
TEST_P(FrameTrailerTest, HighNibbleIsDigitSumModulo16)
{
    const TrailerCase& c = GetParam();
    EXPECT_EQ(testsupport::frameTrailer(c.body), c.trailer);
    EXPECT_EQ(testsupport::frame(c.body), c.body + char(c.trailer));
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameTrailerTest, ::testing::ValuesIn(trailerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrameReplyTrailerTest, ReplyTrailerEndsInE)
{
    // 2+0 = 2
    EXPECT_EQ(testsupport::replyTrailer(QByteArray::fromHex("20")), 0x2E);
    // 1+1+1+3+10+5 = 21 -> 5
    EXPECT_EQ(testsupport::reply(QByteArray::fromHex("1113A5")), QByteArray::fromHex("1113A55E"));
}

} // namespace
