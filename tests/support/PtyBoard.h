#pragma once

#include "support/DeliveryQueue.h"
#include "support/SimBoard.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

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
    // While refused, opening the terminal fails with an I/O error, as opening a device that is
    // there but not working does; a port already open stays open. False when the terminal is gone.
    bool refuseOpens(bool refuse);
    QString errorString() const { return error_; }
    QString slavePath() const { return slavePath_; }

    SimBoard& board() { return board_; }
    // Every byte the host sent, as read from the master side.
    QByteArray received() const { return received_; }
    // Forgets what the host sent and what the board logged, as a long run does between rounds.
    void clearLogs()
    {
        received_.clear();
        board_.clearLogs();
        arrivals_.clear();
        departures_.clear();
    }
    // Bytes to the host that the board did not produce itself.
    void sendToHost(const QByteArray& bytes, int delayMs = 0);
    bool hasPending() const { return !queue_.isEmpty() || !backlog_.isEmpty(); }

    // Serves the board from a thread of its own instead of the event loop, as a board at the far
    // end of a real line does: each answer leaves once the request and the answer would have
    // crossed a line of `baud` (ten bits a byte) since the request arrived. Answer faults apply but
    // their delays do not. Until stopPacing() has returned, only the board's thread may touch the
    // board and received().
    void paceToLine(int baud);
    void stopPacing();
    // CPU the pacing thread has used since paceToLine(), so that a measurement of the host can leave it out.
    qint64 pacingCpuNanoseconds() const;
    // When each request answered while paced had reached the board, on the steady clock: the
    // board's view of the host's pace, row by row, for whichever host drove it. Read it after
    // stopPacing().
    const std::vector<std::chrono::steady_clock::time_point>& requestArrivals() const { return arrivals_; }
    // When the answer to each of those requests had been handed to the terminal: with the arrivals,
    // a late row tells whether the board answered late or the host took long to send the next one.
    const std::vector<std::chrono::steady_clock::time_point>& answerDepartures() const { return departures_; }

    // The terminal's current settings, as whoever opened the slave side left them.
    bool hardwareFlowControl() const;
    bool softwareFlowControl() const;

private:
    void readMaster();
    void writeMaster(const QByteArray& bytes);
    void flushBacklog();
    void closeTerminal();
    void answerThroughQueue();
    void servePaced(int baud);
    void writeAllPaced(const QByteArray& bytes);

    int master_ = -1;
    // Held open for the board's lifetime: with no slave open, reads on the master fail (EIO) and
    // the notifier would spin; holding it also keeps the terminal alive between host opens.
    int slave_ = -1;
    QString slavePath_;
    QString error_;
    SimBoard board_;
    QByteArray received_;
    std::vector<std::chrono::steady_clock::time_point> arrivals_;
    std::vector<std::chrono::steady_clock::time_point> departures_;
    // Answers the terminal could not take yet because the host has not read its input.
    QByteArray backlog_;
    DeliveryQueue queue_;
    std::unique_ptr<QSocketNotifier> readNotifier_;
    std::unique_ptr<QSocketNotifier> writeNotifier_;
    std::thread pacer_;
    std::thread::native_handle_type pacerHandle_{};
    std::atomic<bool> stopPacer_{false};
    std::atomic<qint64> pacerCpuNs_{0};
};

} // namespace testsupport
