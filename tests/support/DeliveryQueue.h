#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QTimer>

#include <deque>
#include <functional>

namespace testsupport {

// Bytes on their way from a simulated board to the host. Each chunk is handed over from its own
// timer event, in the order queued; a delay holds back that chunk and everything queued after
// it, as on a real line.
class DeliveryQueue
{
public:
    explicit DeliveryQueue(std::function<void(const QByteArray&)> deliver);

    DeliveryQueue(const DeliveryQueue&) = delete;
    DeliveryQueue& operator=(const DeliveryQueue&) = delete;

    void enqueue(const QList<QByteArray>& chunks, int delayMs = 0);
    bool isEmpty() const { return items_.empty(); }
    int size() const { return int(items_.size()); }
    void clear();

    // Spins the event loop until everything queued (including what gets queued meanwhile) is
    // delivered, or the time limit passes; true when the queue ran empty.
    bool drain(int timeoutMs);

private:
    struct Item
    {
        qint64 dueMs;
        QByteArray bytes;
    };

    void arm();
    void fire();

    std::function<void(const QByteArray&)> deliver_;
    std::deque<Item> items_;
    QElapsedTimer clock_;
    QTimer timer_;
};

} // namespace testsupport
