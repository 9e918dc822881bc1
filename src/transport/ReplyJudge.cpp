#include "transport/ReplyJudge.h"

#include "shared/Module1.h"
#include "transport/Framing.h"
#include "transport/Request.h"

namespace transport {

namespace {

int digitAt(const QString& text, qsizetype i)
{
    return i < text.size() ? qMax(0, hexDigitValue(text.at(i))) : 0;
}

} // namespace

bool ReplyJudge::sameText(const QString& text, const char* other)
{
    return text.compare(QLatin1String(other), Qt::CaseInsensitive) == 0;
}

QString ReplyJudge::hexText(const QByteArray& chunk)
{
    // Written straight into the text: every reply of a play passes here.
    static constexpr char16_t Digits[] = u"0123456789ABCDEF";
    QString hex(chunk.size() * 2, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(hex.data());
    for (const char byte : chunk) {
        *out++ = Digits[uchar(byte) >> 4];
        *out++ = Digits[uchar(byte) & 0xF];
    }
    return hex;
}

QString ReplyJudge::accumulate(shared::Module1& m, const QByteArray& chunk)
{
    const QString hex = hexText(chunk);
    m.conv_rcv_hex_stream += hex;
    m.one_block_string_count += int(hex.size());
    m.separate_last_hex_string = m.conv_rcv_hex_stream.mid(qMax(0, m.one_block_string_count - 2), 2);
    return hex;
}

void ReplyJudge::keepAwaitedAtMost(shared::Module1& m, int chars)
{
    const int most = chars + 2;
    if (m.conv_rcv_hex_stream.size() <= most)
        return;
    m.conv_rcv_hex_stream.truncate(most);
    m.one_block_string_count = most;
    m.separate_last_hex_string = m.conv_rcv_hex_stream.right(2);
}

int ReplyJudge::awaitedLength(const shared::Module1& m)
{
    // A time-out leaves the expected length at 0 while a write stays outstanding.
    return m.expect_data_count > 0 ? m.expect_data_count : LongestReplyLength;
}

void ReplyJudge::keepLatestReply(shared::Module1& m)
{
    if (m.conv_rcv_hex_stream.size() <= LongestReplyLength)
        return;
    // An even cut keeps the characters paired into bytes; length and last byte stay as they were
    // for what is kept.
    m.conv_rcv_hex_stream = m.conv_rcv_hex_stream.right(LongestReplyLength);
    m.one_block_string_count = LongestReplyLength;
}

void ReplyJudge::clearAccumulator(shared::Module1& m)
{
    m.separate_last_hex_string.clear();
    m.conv_rcv_hex_stream.clear();
    m.one_block_string_count = 0;
}

bool ReplyJudge::isWriteRequest(const QString& txText)
{
    for (const char* command : {"30", "40", "B0", "C0"})
        if (startsWith(txText, command))
            return true;
    return false;
}

ReplyJudge::Verdict ReplyJudge::judge(const QString& txText, int length, const QString& lastByte,
                                      int expectedLength)
{
    if (isWriteRequest(txText)) {
        if (length == 2)
            return sameText(lastByte, "FF") ? Verdict::Acknowledged : Verdict::NotAcknowledged;
        if (length > 2)
            return Verdict::TooLong;
        return Verdict::Incomplete;
    }
    // Without a single received character there is no reply to judge, whatever the expected
    // length was left at (a time-out sets it to 0).
    if (isReadRequest(txText) && length > 0 && length == expectedLength)
        return Verdict::ReadComplete;
    return Verdict::Incomplete;
}

ReplyJudge::ReadReply ReplyJudge::walkRead(const QString& reply)
{
    ReadReply r;
    int sum = 0;
    int expectedDigit = -1; // none until a data byte has been summed
    const qsizetype length = reply.size();
    for (qsizetype i = 0; i + 1 < length; i += 2) {
        const int high = digitAt(reply, i);
        const int low = digitAt(reply, i + 1);
        if (i + 2 < length) {
            sum += high + low;
            expectedDigit = sum % 16;
        } else {
            r.trailerOk = high == expectedDigit && low == 0xE;
        }
        r.bytes.append(high * 16 + low);
    }
    return r;
}

QString ReplyJudge::storeRead(shared::Module1& m, const ReadReply& reply)
{
    QString decimals;
    for (int byte : reply.bytes) {
        if (m.data_count < m.request_data_count + 1 && m.data_count >= 0 &&
            m.data_count < int(m.r_read_buffer_val.size())) {
            m.r_read_buffer_val[size_t(m.data_count)] = byte;
            decimals += QString::number(byte) + QLatin1Char(' ');
        }
        m.data_count += 1;
    }
    return decimals;
}

bool ReplyJudge::isVersionProbe(const QString& txText)
{
    return sameText(txText, "31F0FF") || sameText(txText, "B1F1FF00");
}

QString ReplyJudge::versionText(const QString& rxText)
{
    return rxText.mid(0, 1) + QLatin1Char('.') + rxText.mid(1, 1);
}

} // namespace transport
