#include "support/PtyBoard.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace testsupport {

namespace {

QString systemError(const char* what)
{
    return QString::fromLocal8Bit(what) + ": " + QString::fromLocal8Bit(std::strerror(errno));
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

    board_.setAnswerSink([this](const SimBoard::Answer& a) { queue_.enqueue(a.chunks, a.delayMs); });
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
    board_.setAnswerSink({});
    closeTerminal();
}

void PtyBoard::hangUp()
{
    closeTerminal();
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

void PtyBoard::sendToHost(const QByteArray& bytes, int delayMs)
{
    if (master_ >= 0)
        queue_.enqueue({bytes}, delayMs);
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
