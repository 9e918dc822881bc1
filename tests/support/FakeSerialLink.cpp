#include "support/FakeSerialLink.h"

#include "support/SimBoard.h"

#include <utility>

namespace testsupport {

namespace {
// The codes a real port reports for a device that is not there and for one that went away.
constexpr int deviceNotFound = 1;
constexpr int lostPort = 6;
} // namespace

FakeSerialLink::FakeSerialLink() : queue_([this](const QByteArray& bytes) { receive(bytes); }) {}

FakeSerialLink::~FakeSerialLink()
{
    attach(nullptr);
}

void FakeSerialLink::attach(SimBoard* board)
{
    if (board_)
        board_->setAnswerSink({});
    board_ = board;
    if (board_)
        board_->setAnswerSink([this](const SimBoard::Answer& a) { queue_.enqueue(a.chunks, a.delayMs); });
}

void FakeSerialLink::close()
{
    open_ = false;
    openedIndex_ = -1;
    received_.clear();
}

void FakeSerialLink::losePort()
{
    if (!open_)
        return;
    close();
    lastError_ = lostPort;
    notifyPortLost();
}

QByteArray FakeSerialLink::written() const
{
    QByteArray all;
    for (const QByteArray& w : writes_)
        all += w;
    return all;
}

void FakeSerialLink::injectReceived(const QByteArray& bytes, int delayMs)
{
    queue_.enqueue({bytes}, delayMs);
}

QString FakeSerialLink::portName(int index)
{
    return index >= 0 && index < portNames_.size() ? portNames_.at(index) : QString();
}

bool FakeSerialLink::open(int index)
{
    close();
    ++openCount_;
    if (index < 0 || index >= portNames_.size()) {
        lastError_ = deviceNotFound;
        openFault_ = OpenFault::NotFound;
        return false;
    }
    if (openError_ != 0) {
        lastError_ = openError_;
        openFault_ = openErrorFault_;
        return false;
    }
    lastError_ = 0;
    openFault_ = OpenFault::None;
    open_ = true;
    openedIndex_ = index;
    return true;
}

qint64 FakeSerialLink::write(const QByteArray& bytes)
{
    if (!open_)
        return -1;
    writes_.append(bytes);
    if (onWrite)
        onWrite(bytes);
    if (board_)
        board_->feed(bytes);
    return bytes.size();
}

bool FakeSerialLink::waitUntilSent(int)
{
    ++waitUntilSentCount_;
    return waitUntilSentResult_;
}

QByteArray FakeSerialLink::readAll()
{
    return std::exchange(received_, {});
}

void FakeSerialLink::receive(const QByteArray& bytes)
{
    // A closed port hears nothing; what the board sends meanwhile is lost.
    if (!open_)
        return;
    received_ += bytes;
    notifyDataAvailable();
}

} // namespace testsupport
