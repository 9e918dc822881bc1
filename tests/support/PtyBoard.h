#pragma once

#include "support/DeliveryQueue.h"
#include "support/SimBoard.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QSocketNotifier;

namespace testsupport {

// A simulated board behind a pseudo-terminal, so the real serial link can be exercised end to
// end: the host opens slavePath(), the board listens on the master side from the event loop.
class PtyBoard
{
public:
    PtyBoard();
    ~PtyBoard();

    PtyBoard(const PtyBoard&) = delete;
    PtyBoard& operator=(const PtyBoard&) = delete;

    bool isValid() const { return master_ >= 0; }
    // The far end goes away, as when an adapter is pulled: the terminal is closed on the board's
    // side, so the host's open port fails. The board keeps what it logged.
    void hangUp();
    QString errorString() const { return error_; }
    QString slavePath() const { return slavePath_; }

    SimBoard& board() { return board_; }
    // Every byte the host sent, as read from the master side.
    QByteArray received() const { return received_; }
    // Bytes to the host that the board did not produce itself.
    void sendToHost(const QByteArray& bytes, int delayMs = 0);
    bool hasPending() const { return !queue_.isEmpty() || !backlog_.isEmpty(); }

    // The terminal's current settings, as whoever opened the slave side left them.
    bool hardwareFlowControl() const;
    bool softwareFlowControl() const;

private:
    void readMaster();
    void writeMaster(const QByteArray& bytes);
    void flushBacklog();
    void closeTerminal();

    int master_ = -1;
    // Held open for the board's lifetime: with no slave open, reads on the master fail (EIO) and
    // the notifier would spin; holding it also keeps the terminal alive between host opens.
    int slave_ = -1;
    QString slavePath_;
    QString error_;
    SimBoard board_;
    QByteArray received_;
    // Answers the terminal could not take yet because the host has not read its input.
    QByteArray backlog_;
    DeliveryQueue queue_;
    std::unique_ptr<QSocketNotifier> readNotifier_;
    std::unique_ptr<QSocketNotifier> writeNotifier_;
};

} // namespace testsupport
