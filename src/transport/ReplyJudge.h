#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace shared {
struct Module1;
}

namespace transport {

// How the receiver reads the board's replies. The reply is kept as upper-case hex text in the
// receive accumulator; the request it answers is known from its text as it went out (its first
// two characters) and the number of characters the reply must have.
class ReplyJudge
{
public:
    enum class Verdict
    {
        Acknowledged,    // a write answered by exactly the byte FF
        NotAcknowledged, // XW: a write answered by one other byte
        TooLong,         // YR: a write answered by two or more bytes
        ReadComplete,    // a read reply of exactly the expected length (trailer not judged yet)
        Incomplete,      // anything else: wait for the next chunk
    };

    // What a complete read reply holds once walked.
    struct ReadReply
    {
        QList<int> bytes;       // every byte of the reply, data first, the trailer last
        bool trailerOk = false; // high digit = data digit sum mod 16, low digit E
    };

    // Every text comparison of the receiver ignores letter case.
    static bool sameText(const QString& text, const char* other);

    static QString hexText(const QByteArray& chunk);

    // Appends the chunk to the receive accumulator, keeping its length and last byte with it;
    // returns the chunk's hex text.
    static QString accumulate(shared::Module1& m, const QByteArray& chunk);
    // Bytes nobody asked for are shown but kept only as far as one reply can go (a read of sixteen
    // registers and its trailer): a line that babbles must not fill the memory.
    static void keepLatestReply(shared::Module1& m);
    static constexpr int LongestReplyLength = 2 * 16 + 2;
    // While a request waits, what is kept is the reply it expects (`chars`) and one byte more, so a
    // reply too long still shows as one; what comes beyond is shown only.
    static void keepAwaitedAtMost(shared::Module1& m, int chars);
    // The characters the outstanding reply can have.
    static int awaitedLength(const shared::Module1& m);
    static void clearAccumulator(shared::Module1& m);

    static bool isWriteRequest(const QString& txText);
    static Verdict judge(const QString& txText, int length, const QString& lastByte, int expectedLength);

    static ReadReply walkRead(const QString& reply);
    // Stores the data bytes of the walked reply in the read buffer, as far as the outstanding
    // request asked for them; returns their decimal list, each number followed by one blank.
    static QString storeRead(shared::Module1& m, const ReadReply& reply);

    // The two version probes the transaction timer sends, as whole texts.
    static bool isVersionProbe(const QString& txText);
    // The first data byte as its two digits with a full stop between them ("21" shows as "2.1").
    static QString versionText(const QString& rxText);
};

} // namespace transport
