#include "support/PacedBoard.h"

#include <QTest>

#include <algorithm>

namespace testsupport {

PacedBoard::PacedBoard(FakeSerialLink& serial, ManualClock& clock, Pace pace)
    : serial_(serial), board_(serial.board()), clock_(clock), pace_(pace)
{
    board_->clearFaults();
    if (pace_.heldReply >= 0)
        holds_[pace_.heldReply] = pace_.holdMs;
    nowMs_ = clock_.ticks() * 1000 / 60;
    lastSentMs_ = nowMs_;
    board_->setAnswerSink([this](const SimBoard::Answer& a) { answered(a); });
}

PacedBoard::~PacedBoard()
{
    serial_.attach(board_);
}

void PacedBoard::answered(const SimBoard::Answer& answer)
{
    const int index = replies_++;
    const auto replaced = replacements_.find(index);
    const QByteArray bytes = replaced != replacements_.end() ? replaced->second : answer.bytes();
    if (bytes.isEmpty())
        return;
    // Byte by byte, the first byte of a reply keeps the pace after the last byte of the one before.
    const auto held = holds_.find(index);
    const qint64 start =
        held != holds_.end()
            ? nowMs_ + held->second
            : std::max(nowMs_, lastSentMs_ + (replies_ > 1 ? pace_.byteMs : 0)) + pace_.gapMs;
    std::deque<Chunk> chunks;
    if (pace_.byteMs > 0) {
        for (qsizetype i = 0; i < bytes.size(); ++i)
            chunks.push_back({start + i * pace_.byteMs, bytes.mid(i, 1)});
    } else {
        chunks.push_back({start, bytes});
    }
    lastSentMs_ = std::max(lastSentMs_, chunks.back().atMs);
    for (const Chunk& c : chunks) {
        const auto at = std::upper_bound(due_.begin(), due_.end(), c.atMs,
                                         [](qint64 ms, const Chunk& d) { return ms < d.atMs; });
        due_.insert(at, c);
    }
}

void PacedBoard::setNow(qint64 ms)
{
    nowMs_ = std::max(nowMs_, ms);
    clock_.set(nowMs_ * 60 / 1000);
}

void PacedBoard::runUntil(qint64 ms)
{
    while (!due_.empty() && due_.front().atMs <= ms) {
        const Chunk c = due_.front();
        due_.pop_front();
        if (realWaitMs_ > 0 && c.atMs - nowMs_ >= realWaitMs_)
            QTest::qWait(realWaitMs_);
        setNow(c.atMs);
        if (withoutTurns_) {
            serial_.receiveNow(c.bytes);
        } else {
            serial_.injectReceived(c.bytes);
            serial_.deliverPending();
        }
        if (afterEach)
            afterEach();
    }
    setNow(ms);
}

bool PacedBoard::runNext()
{
    if (due_.empty())
        return false;
    runUntil(due_.front().atMs);
    return true;
}

void PacedBoard::runAll()
{
    while (runNext()) {
    }
}

} // namespace testsupport
