/*
 * Plays the board's side of the serial exchange. feed() gathers bytes and cuts out whole frames,
 * handleFrame() checks the trailer and works on the registers, and answer() applies one fault to
 * the outcome before passing it on. Without a sink, answers collect in unsent_ until takeAnswers()
 * or a new sink takes them. A delay is only recorded in the answer, so whoever receives it must do
 * the waiting.
 */
#include "support/SimBoard.h"

#include "support/Frame.h"
#include "support/SlaveBay.h"

#include <utility>

namespace testsupport {

QByteArray SimBoard::Answer::bytes() const
{
    QByteArray all;
    for (const QByteArray& chunk : chunks)
        all += chunk;
    return all;
}

SimBoard::Fault SimBoard::Fault::noAnswer()
{
    Fault f;
    f.silent = true;
    return f;
}

SimBoard::Fault SimBoard::Fault::wrongAnswer(const QByteArray& bytes)
{
    Fault f;
    f.replacement = bytes;
    return f;
}

SimBoard::Fault SimBoard::Fault::wrongByte(quint8 byte)
{
    return wrongAnswer(QByteArray(1, char(byte)));
}

SimBoard::Fault SimBoard::Fault::chunked(int size)
{
    Fault f;
    f.chunkSize = size;
    return f;
}

SimBoard::Fault SimBoard::Fault::corruptTrailer()
{
    Fault f;
    f.badReplyTrailer = true;
    return f;
}

SimBoard::Fault SimBoard::Fault::delayed(int ms)
{
    Fault f;
    f.delayMs = ms;
    return f;
}

SimBoard::SimBoard() : rejectAnswer_(1, '\0') {}

void SimBoard::setAnswerSink(std::function<void(const Answer&)> sink)
{
    sink_ = std::move(sink);
    if (!sink_)
        return;
    // Answers given before anyone listened are not lost, as bytes in a receive buffer are not.
    const QList<Answer> waiting = std::exchange(unsent_, {});
    for (const Answer& a : waiting)
        sink_(a);
}

QList<SimBoard::Answer> SimBoard::takeAnswers()
{
    return std::exchange(unsent_, {});
}

// A write to the version register is stored and logged like any other, yet reading it still gives
// version_.
quint8 SimBoard::reg(quint8 address) const
{
    return address == versionRegister ? version_ : registers_[address];
}

void SimBoard::clearFaults()
{
    onceFaults_.clear();
    persistentFault_ = Fault();
}

void SimBoard::clearLogs()
{
    frames_.clear();
    rejected_.clear();
    writes_.clear();
    characters_.clear();
    discarded_.clear();
}

// The low four bits of the count byte hold the count less one. With 0x02, a write frame takes 2 +
// 2 * 3 + 1 = 9 bytes and a read frame 2 + 3 + 1 = 6. A result of 0 means that the command cannot
// begin a frame, which feed() relies on to skip noise.
int SimBoard::frameLength(quint8 command, quint8 countByte)
{
    const int count = countByte & 0x0F;
    switch (command) {
    case WriteRegisters:
    case WriteRegistersAlt:
    case Characters:
    case CharactersAlt:
        return 2 + 2 * (count + 1) + 1;
    case ReadRegisters:
    case ReadRegistersAlt:
        return 2 + (count + 1) + 1;
    default:
        return 0;
    }
}

bool SimBoard::isCharacters(quint8 command)
{
    return command == Characters || command == CharactersAlt;
}

// Gives 0 while no trailer has arrived. Two pairs at 2 and 4 put the trailer at 6, for a length of
// 7.
int SimBoard::characterFrameLength(const QByteArray& bytes)
{
    // The count digit of a character frame is fixed, so it does not tell the length: the pairs
    // run until a pair's first place holds a byte ending in hex D, the trailer (a pair's first
    // byte, the character command 0x4C, never does).
    for (qsizetype i = 2; i < bytes.size(); i += 2)
        if ((quint8(bytes.at(i)) & 0x0F) == 0x0D)
            return int(i + 1);
    return 0;
}

void SimBoard::feed(const QByteArray& bytes)
{
    input_ += bytes;
    while (!input_.isEmpty()) {
        const auto command = quint8(input_.at(0));
        if (frameLength(command, 0) == 0) {
            // Line noise or a lost frame start: drop a byte at a time until a frame can begin.
            discarded_ += input_.at(0);
            input_.remove(0, 1);
            continue;
        }
        if (input_.size() < 2)
            return;
        const int length =
            isCharacters(command) ? characterFrameLength(input_) : frameLength(command, quint8(input_.at(1)));
        // An unfinished frame stays in input_, and the next feed() carries on with it.
        if (length == 0 || input_.size() < length)
            return;
        const QByteArray whole = input_.left(length);
        // Removed before it is handled, so a sink that calls feed() again while being answered
        // does not meet the same frame twice.
        input_.remove(0, length);
        handleFrame(whole);
    }
}

void SimBoard::handleFrame(const QByteArray& whole)
{
    frames_.append(whole);
    const QByteArray body = whole.chopped(1);
    // A frame with a wrong trailer is used up whole and changes no register; it is logged both as
    // a frame and as rejected.
    if (quint8(whole.back()) != frameTrailer(body)) {
        rejected_.append(whole);
        answer(rejectAnswer_, false);
        return;
    }

    const auto command = quint8(body.at(0));
    const QByteArray payload = body.mid(2);
    switch (command) {
    case WriteRegisters:
    case WriteRegistersAlt:
        for (int i = 0; i + 1 < payload.size(); i += 2) {
            const auto address = quint8(payload.at(i));
            const auto value = quint8(payload.at(i + 1));
            registers_[address] = value;
            writes_.append({address, value});
        }
        answer(QByteArray(1, char(0xFF)), false);
        break;
    case ReadRegisters:
    case ReadRegistersAlt: {
        // A probe goes to the bay instead of the registers. If the bay has no data, nothing is
        // sent and no queued fault is used up.
        if (command == ReadRegistersAlt && bay_ && SlaveBay::isProbe(payload)) {
            if (const auto data = bay_->answer(payload))
                answer(reply(*data), true);
            break;
        }
        QByteArray data;
        for (const char address : payload)
            data += char(reg(quint8(address)));
        answer(reply(data), true);
        break;
    }
    default:
        // feed() lets only known commands through, so what arrives here is a character frame.
        characters_ += payload;
        answer(QByteArray(1, char(0xFF)), false);
        break;
    }
}

// One-time faults go first, in order, one to each answer, even where the fault has no effect on
// that answer.
SimBoard::Fault SimBoard::nextFault()
{
    if (!onceFaults_.isEmpty())
        return onceFaults_.takeFirst();
    return persistentFault_;
}

void SimBoard::answer(QByteArray bytes, bool isReadReply)
{
    const Fault fault = nextFault();
    if (fault.silent)
        return;
    // Only read replies are spoiled here. The flip leaves the low hex digit alone: 0x2D becomes
    // 0x7D.
    if (fault.badReplyTrailer && isReadReply && !bytes.isEmpty())
        bytes.back() = char(quint8(bytes.back()) ^ 0x50);
    // Comes after the trailer fault and before the chunking, so a replacement is sent unspoiled
    // but is still cut up.
    if (fault.replacement)
        bytes = *fault.replacement;

    Answer a;
    a.delayMs = fault.delayMs;
    // Seven bytes at size 3 leave as 3, 3 and 1. An empty replacement still yields an answer, one
    // without chunks, unlike a silent fault.
    if (fault.chunkSize > 0) {
        for (qsizetype i = 0; i < bytes.size(); i += fault.chunkSize)
            a.chunks.append(bytes.mid(i, fault.chunkSize));
    } else if (!bytes.isEmpty()) {
        a.chunks.append(bytes);
    }

    if (sink_)
        sink_(a);
    else
        unsent_.append(a);
}

} // namespace testsupport
