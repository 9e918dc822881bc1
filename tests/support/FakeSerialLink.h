#pragma once

#include "platform/SerialLink.h"
#include "support/DeliveryQueue.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace testsupport {

class SimBoard;

// A serial link without a device. What the host writes goes to the attached board; the board's
// answers come back only from the event loop, as they would from a real port.
class FakeSerialLink : public platform::SerialLink
{
public:
    static constexpr int defaultDeliveryLimitMs = 5000;

    FakeSerialLink();
    ~FakeSerialLink() override;

    FakeSerialLink(const FakeSerialLink&) = delete;
    FakeSerialLink& operator=(const FakeSerialLink&) = delete;

    void setPortNames(const QStringList& names) { portNames_ = names; }
    // 0: opens succeed; otherwise every open fails with this code, reported as `fault`.
    void setOpenError(int code, OpenFault fault = OpenFault::Other)
    {
        openError_ = code;
        openErrorFault_ = fault;
    }
    // The board on the line; nullptr leaves the line dead.
    void attach(SimBoard* board);
    SimBoard* board() const { return board_; }
    void close() override;
    // The device goes away under the open port, as an unplugged adapter does: the port closes and
    // the loss is reported, from where the test calls this, as from the event loop.
    void losePort();
    int openedIndex() const { return openedIndex_; }
    int openCount() const { return openCount_; }

    // Everything written while open, in order, one entry per write() call.
    const QList<QByteArray>& writes() const { return writes_; }
    QByteArray written() const;
    void clearWritten() { writes_.clear(); }
    // Runs at each write to the open port, before the board takes the bytes: what the test notes
    // of the moment a request goes out.
    std::function<void(const QByteArray&)> onWrite;
    int flushCount() const { return flushCount_; }
    int waitUntilSentCount() const { return waitUntilSentCount_; }
    void setWaitUntilSentResult(bool sent) { waitUntilSentResult_ = sent; }

    // Bytes arriving from the line as if the board had sent them unasked.
    void injectReceived(const QByteArray& bytes, int delayMs = 0);
    // The same bytes arriving now, from where the test calls this, as from the event loop: no
    // other event runs meanwhile.
    void receiveNow(const QByteArray& bytes) { receive(bytes); }
    bool hasPending() const { return !queue_.isEmpty(); }
    // Spins the event loop until every queued answer has arrived; true when nothing is left.
    bool deliverPending() { return processUntilIdle(defaultDeliveryLimitMs); }
    bool processUntilIdle(int timeoutMs) { return queue_.drain(timeoutMs); }

    int portCount() override { return int(portNames_.size()); }
    QString portName(int index) override;
    bool open(int index) override;
    bool isOpen() const override { return open_; }
    int lastError() const override { return lastError_; }
    OpenFault openFault() const override { return openFault_; }
    qint64 write(const QByteArray& bytes) override;
    void flush() override { ++flushCount_; }
    bool waitUntilSent(int timeoutMs) override;
    qint64 bytesAvailable() const override { return received_.size(); }
    QByteArray readAll() override;

private:
    void receive(const QByteArray& bytes);

    QStringList portNames_;
    int openError_ = 0;
    OpenFault openErrorFault_ = OpenFault::Other;
    int lastError_ = 0;
    OpenFault openFault_ = OpenFault::None;
    bool open_ = false;
    int openedIndex_ = -1;
    int openCount_ = 0;
    SimBoard* board_ = nullptr;
    QList<QByteArray> writes_;
    int flushCount_ = 0;
    int waitUntilSentCount_ = 0;
    bool waitUntilSentResult_ = true;
    QByteArray received_;
    DeliveryQueue queue_;
};

} // namespace testsupport
