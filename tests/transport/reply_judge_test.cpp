#include "shared/Module1.h"
#include "transport/ReplyJudge.h"
#include "transport/Request.h"

#include <gtest/gtest.h>

namespace {

using transport::ReplyJudge;
using Verdict = ReplyJudge::Verdict;

TEST(ReplyJudge, ChunksAccumulateAsUpperCaseHexWithLengthAndLastByte)
{
    shared::Module1 m;
    m.assignStartValues();
    EXPECT_EQ(ReplyJudge::accumulate(m, QByteArray::fromHex("ff")), QStringLiteral("FF"));
    EXPECT_EQ(m.conv_rcv_hex_stream, QStringLiteral("FF"));
    EXPECT_EQ(m.one_block_string_count, 2);
    EXPECT_EQ(m.separate_last_hex_string, QStringLiteral("FF"));

    EXPECT_EQ(ReplyJudge::accumulate(m, QByteArray::fromHex("0a1b")), QStringLiteral("0A1B"));
    EXPECT_EQ(m.conv_rcv_hex_stream, QStringLiteral("FF0A1B"));
    EXPECT_EQ(m.one_block_string_count, 6);
    EXPECT_EQ(m.separate_last_hex_string, QStringLiteral("1B"));

    // An event with nothing waiting changes nothing but still names the last byte.
    m.separate_last_hex_string.clear();
    EXPECT_EQ(ReplyJudge::accumulate(m, QByteArray()), QString());
    EXPECT_EQ(m.one_block_string_count, 6);
    EXPECT_EQ(m.separate_last_hex_string, QStringLiteral("1B"));

    ReplyJudge::clearAccumulator(m);
    EXPECT_TRUE(m.conv_rcv_hex_stream.isEmpty());
    EXPECT_TRUE(m.separate_last_hex_string.isEmpty());
    EXPECT_EQ(m.one_block_string_count, 0);
}

TEST(ReplyJudge, EveryByteValueHasItsTwoDigits)
{
    QByteArray all;
    QString expected;
    for (int b = 0; b < 256; ++b) {
        all += char(b);
        expected += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    }
    EXPECT_EQ(ReplyJudge::hexText(all), expected);
}

TEST(ReplyJudge, JudgementByRequestKindLengthAndLastByte)
{
    struct Case
    {
        const char* tx;
        int length;
        const char* lastByte;
        int expected;
        Verdict verdict;
    };
    const Case cases[] = {
        // Writes of every command byte: one FF accepts, one other byte is XW, more bytes YR.
        {"30F005AA", 2, "FF", 2, Verdict::Acknowledged},
        {"40F54C41", 2, "FF", 2, Verdict::Acknowledged},
        {"B0F005AA", 2, "ff", 2, Verdict::Acknowledged},
        {"c0f54c41", 2, "FF", 2, Verdict::Acknowledged},
        {"30F005AA", 2, "00", 2, Verdict::NotAcknowledged},
        {"30F005AA", 2, "FE", 2, Verdict::NotAcknowledged},
        {"30F005AA", 4, "FF", 2, Verdict::TooLong},
        {"30F005AA", 34, "FF", 2, Verdict::TooLong},
        {"30F005AA", 0, "", 2, Verdict::Incomplete},
        // Reads: complete only at exactly the expected length.
        {"31F0FF", 4, "3E", 4, Verdict::ReadComplete},
        {"B1F1FF00", 6, "4E", 6, Verdict::ReadComplete},
        {"b1f1ff00", 6, "4E", 6, Verdict::ReadComplete},
        {"31F0FF", 2, "FF", 4, Verdict::Incomplete}, // an FF first is no acknowledgement of a read
        {"31F0FF", 6, "00", 4, Verdict::Incomplete}, // over-long: never judged
        {"31F0FF", 0, "", 0, Verdict::Incomplete},   // nothing received after a time-out
        // Anything else is never complete.
        {"20F0FF", 2, "FF", 2, Verdict::Incomplete},
        {"", 2, "FF", 2, Verdict::Incomplete},
        {"3", 2, "FF", 2, Verdict::Incomplete},
    };
    for (const Case& k : cases)
        EXPECT_EQ(ReplyJudge::judge(QLatin1String(k.tx), k.length, QLatin1String(k.lastByte), k.expected),
                  k.verdict)
            << k.tx << " length " << k.length << " last " << k.lastByte;
}

TEST(ReplyJudge, ReadTrailerIsTheDataDigitSumWithE)
{
    struct Case
    {
        const char* reply;
        bool ok;
        QList<int> bytes;
    };
    const Case cases[] = {
        {"123E", true, {0x12, 0x3E}},
        {"FFFFCE", true, {0xFF, 0xFF, 0xCE}}, // 60 = 0x3C
        {"000E", true, {0x00, 0x0E}},
        {"A5FE", true, {0xA5, 0xFE}},
        {"1234AE", true, {0x12, 0x34, 0xAE}},
        {"a5fe", true, {0xA5, 0xFE}},
        {"123D", false, {0x12, 0x3D}}, // low digit not E
        {"124E", false, {0x12, 0x4E}}, // high digit wrong
        {"1234AD", false, {0x12, 0x34, 0xAD}},
        {"12349E", false, {0x12, 0x34, 0x9E}},
        {"3E", false, {0x3E}}, // a trailer without data checks nothing
        {"", false, {}},
    };
    for (const Case& k : cases) {
        const ReplyJudge::ReadReply r = ReplyJudge::walkRead(QLatin1String(k.reply));
        EXPECT_EQ(r.trailerOk, k.ok) << k.reply;
        EXPECT_EQ(r.bytes, k.bytes) << k.reply;
    }
}

TEST(ReplyJudge, ReadDataAreStoredAsFarAsRequestedAndListedAsDecimals)
{
    struct Case
    {
        const char* reply;
        int countNibble;
        const char* decimals;
        int dataCountAfter;
    };
    const Case cases[] = {
        {"123E", 0, "18 ", 2},
        {"12FF001E", 2, "18 255 0 ", 4},
        // A reply longer than the request asked for keeps only what was asked.
        {"1234AE", 0, "18 ", 3},
    };
    for (const Case& k : cases) {
        shared::Module1 m;
        m.assignStartValues();
        m.r_read_buffer_val[5] = 77;
        m.request_data_count = k.countNibble;
        const auto r = ReplyJudge::walkRead(QLatin1String(k.reply));
        EXPECT_EQ(ReplyJudge::storeRead(m, r), QLatin1String(k.decimals)) << k.reply;
        EXPECT_EQ(m.data_count, k.dataCountAfter) << k.reply;
        EXPECT_EQ(m.r_read_buffer_val[0], 0x12) << k.reply;
        EXPECT_EQ(m.r_read_buffer_val[5], 77) << "older values stay";
    }

    // Sixteen registers: elements 0 to 15, the trailer not stored, the count ends at 17.
    shared::Module1 m;
    m.assignStartValues();
    m.request_data_count = 15;
    QString reply;
    for (int i = 0; i < 16; ++i)
        reply += QStringLiteral("%1").arg(i * 16 + i, 2, 16, QLatin1Char('0')).toUpper();
    reply += QStringLiteral("0E");
    ReplyJudge::storeRead(m, ReplyJudge::walkRead(reply));
    EXPECT_EQ(m.data_count, 17);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m.r_read_buffer_val[size_t(i)], i * 16 + i);
    EXPECT_EQ(m.r_read_buffer_val[16], 0);

    // A byte index outside the buffer is counted but never written.
    m.data_count = 1025;
    m.request_data_count = 2000;
    EXPECT_EQ(ReplyJudge::storeRead(m, ReplyJudge::walkRead(QStringLiteral("123E"))), QString());
    EXPECT_EQ(m.data_count, 1027);
}

TEST(ReplyJudge, VersionProbesAndVersionText)
{
    EXPECT_TRUE(ReplyJudge::isVersionProbe(QStringLiteral("31F0FF")));
    EXPECT_TRUE(ReplyJudge::isVersionProbe(QStringLiteral("B1F1FF00")));
    EXPECT_TRUE(ReplyJudge::isVersionProbe(QStringLiteral("b1f1ff00")));
    EXPECT_FALSE(ReplyJudge::isVersionProbe(QStringLiteral("B131FF00"))); // another packet number
    EXPECT_FALSE(ReplyJudge::isVersionProbe(QStringLiteral("31F0FF00")));
    EXPECT_FALSE(ReplyJudge::isVersionProbe(QStringLiteral("31F0F")));

    EXPECT_EQ(ReplyJudge::versionText(QStringLiteral("123E")), QStringLiteral("1.2"));
    EXPECT_EQ(ReplyJudge::versionText(QStringLiteral("2A00AE")), QStringLiteral("2.A"));
    EXPECT_EQ(ReplyJudge::versionText(QStringLiteral("000E")), QStringLiteral("0.0"));
}

} // namespace
