#include "support/PtyBoard.h"

#include <QSocketNotifier>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace testsupport {

namespace {

QString systemError(const char* what)
{
    return QString::fromLocal8Bit(what) + ": " + QString::fromLocal8Bit(std::strerror(errno));
}

qint64 cpuNanoseconds(clockid_t clock)
{
    timespec ts{};
    if (::clock_gettime(clock, &ts) != 0)
        return 0;
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Sleeps most of the way and spins the rest: a sleep alone overshoots by the scheduler's slack,
// which at a line's pace is a good part of a byte.
void waitUntil(std::chrono::steady_clock::time_point due)
{
    using namespace std::chrono;
    constexpr auto spin = microseconds(200);
    if (due - steady_clock::now() > spin)
        std::this_thread::sleep_until(due - spin);
    while (steady_clock::now() < due) {
    }
}

} // namespace

PtyBoard::PtyBoard() : queue_([this](const QByteArray& bytes) { writeMaster(bytes); })
{
    int master = -1;
    int slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
        error_ = systemError("openpty");
        return;
    }
    // Raw from the start, so nothing the board sends before the host configures the line is
    // echoed back or translated.
    termios tio{};
    if (::tcgetattr(slave, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(slave, TCSANOW, &tio);
    }
    const char* name = ::ptsname(master);
    if (!name) {
        error_ = systemError("ptsname");
        ::close(master);
        ::close(slave);
        return;
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave, F_SETFD, FD_CLOEXEC);

    master_ = master;
    slave_ = slave;
    slavePath_ = QString::fromLocal8Bit(name);

    answerThroughQueue();
    readNotifier_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
    QObject::connect(readNotifier_.get(), &QSocketNotifier::activated, readNotifier_.get(),
                     [this] { readMaster(); });
    writeNotifier_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Write);
    writeNotifier_->setEnabled(false);
    QObject::connect(writeNotifier_.get(), &QSocketNotifier::activated, writeNotifier_.get(),
                     [this] { flushBacklog(); });
}

PtyBoard::~PtyBoard()
{
    stopPacing();
    board_.setAnswerSink({});
    closeTerminal();
}

void PtyBoard::hangUp()
{
    stopPacing();
    closeTerminal();
}

bool PtyBoard::refuseOpens(bool refuse)
{
    // The lock a terminal has until its creator unlocks it: the kernel refuses every open of the
    // slave side while it is set.
    int lock = refuse ? 1 : 0;
    return master_ >= 0 && ::ioctl(master_, TIOCSPTLCK, &lock) == 0;
}

void PtyBoard::closeTerminal()
{
    queue_.clear();
    backlog_.clear();
    readNotifier_.reset();
    writeNotifier_.reset();
    if (master_ >= 0)
        ::close(master_);
    if (slave_ >= 0)
        ::close(slave_);
    master_ = -1;
    slave_ = -1;
}

void PtyBoard::answerThroughQueue()
{
    board_.setAnswerSink([this](const SimBoard::Answer& a) { queue_.enqueue(a.chunks, a.delayMs); });
}

void PtyBoard::sendToHost(const QByteArray& bytes, int delayMs)
{
    if (master_ >= 0)
        queue_.enqueue({bytes}, delayMs);
}

void PtyBoard::paceToLine(int baud)
{
    if (master_ < 0 || pacer_.joinable() || baud <= 0)
        return;
    readNotifier_->setEnabled(false);
    writeNotifier_->setEnabled(false);
    stopPacer_ = false;
    pacer_ = std::thread([this, baud] { servePaced(baud); });
    pacerHandle_ = pacer_.native_handle();
}

void PtyBoard::stopPacing()
{
    if (!pacer_.joinable())
        return;
    stopPacer_ = true;
    pacer_.join();
    answerThroughQueue();
    readNotifier_->setEnabled(true);
}

qint64 PtyBoard::pacingCpuNanoseconds() const
{
    if (!pacer_.joinable())
        return pacerCpuNs_;
    clockid_t clock{};
    if (::pthread_getcpuclockid(pacerHandle_, &clock) != 0)
        return pacerCpuNs_;
    return cpuNanoseconds(clock);
}

void PtyBoard::servePaced(int baud)
{
    using namespace std::chrono;
    const auto byteTime = duration<double>(10.0 / baud);
    struct Due
    {
        QByteArray bytes;
        qsizetype requestLength;
    };
    QList<Due> answers;
    board_.setAnswerSink([this, &answers](const SimBoard::Answer& a) {
        answers.append({a.bytes(), board_.frames().isEmpty() ? 0 : board_.frames().last().size()});
    });
    char buffer[512];
    while (!stopPacer_) {
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        const auto arrived = steady_clock::now();
        if (n <= 0) {
            if (n < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
                std::this_thread::sleep_for(milliseconds(20));
            continue;
        }
        const QByteArray chunk(buffer, n);
        received_ += chunk;
        answers.clear();
        board_.feed(chunk);
        for (const Due& a : answers) {
            arrivals_.push_back(arrived);
            waitUntil(arrived + duration_cast<steady_clock::duration>(byteTime * double(a.requestLength + a.bytes.size())));
            writeAllPaced(a.bytes);
            departures_.push_back(steady_clock::now());
        }
    }
    board_.setAnswerSink({});
    pacerCpuNs_ = cpuNanoseconds(CLOCK_THREAD_CPUTIME_ID);
}

void PtyBoard::writeAllPaced(const QByteArray& bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size() && !stopPacer_) {
        const ssize_t n = ::write(master_, bytes.constData() + sent, size_t(bytes.size() - sent));
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
            return; // the terminal is gone
        pollfd p{master_, POLLOUT, 0};
        ::poll(&p, 1, 20);
    }
}

bool PtyBoard::hardwareFlowControl() const
{
    termios tio{};
    return slave_ >= 0 && ::tcgetattr(slave_, &tio) == 0 && (tio.c_cflag & CRTSCTS) != 0;
}

bool PtyBoard::softwareFlowControl() const
{
    termios tio{};
    return slave_ >= 0 && ::tcgetattr(slave_, &tio) == 0 && (tio.c_iflag & (IXON | IXOFF)) != 0;
}

void PtyBoard::readMaster()
{
    QByteArray chunk;
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n > 0) {
            chunk.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            readNotifier_->setEnabled(false); // the terminal hung up; nothing more will come
        break;
    }
    if (chunk.isEmpty())
        return;
    received_ += chunk;
    board_.feed(chunk);
}

void PtyBoard::writeMaster(const QByteArray& bytes)
{
    if (master_ < 0)
        return;
    backlog_ += bytes;
    flushBacklog();
}

void PtyBoard::flushBacklog()
{
    // Host and board share one thread, so waiting here for the host to read would never end; the
    // rest goes out when the write notifier says there is room again.
    while (!backlog_.isEmpty()) {
        const ssize_t n = ::write(master_, backlog_.constData(), size_t(backlog_.size()));
        if (n > 0) {
            backlog_.remove(0, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            writeNotifier_->setEnabled(true);
            return;
        }
        backlog_.clear(); // the terminal is gone
        break;
    }
    writeNotifier_->setEnabled(false);
}

} // namespace testsupport
