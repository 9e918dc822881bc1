#include "platform/QtSerialLink.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMetaObject>

#include <cerrno>
#include <unistd.h>

namespace platform {

namespace {
constexpr qint32 boardBaudRate = 57600;
}

QtSerialLink::QtSerialLink()
{
    port_.setReadBufferSize(ReadBufferBytes);
    QObject::connect(&port_, &QSerialPort::readyRead, &port_, [this] { notifyDataAvailable(); });
    // A device that went away (adapter unplugged, terminal hung up) is reported as a resource
    // error or, when the line only hangs up, as a read error that repeats for as long as the
    // descriptor stays open, spinning the event loop; a write to it fails the same way. Either way
    // the port is useless: close it so isOpen() tells the truth and the program can offer to reopen.
    QObject::connect(&port_, &QSerialPort::errorOccurred, &port_, [this](QSerialPort::SerialPortError error) {
        if ((error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
             error == QSerialPort::WriteError) &&
            port_.isOpen())
            lose(error);
    });
}

void QtSerialLink::lose(QSerialPort::SerialPortError error)
{
    lastError_ = error;
    port_.close();
    // The error may be raised inside a write, nested in whatever sent; the program hears of the
    // loss from the event loop, as it hears of data. A port reopened meanwhile was not lost.
    QMetaObject::invokeMethod(
        &port_,
        [this] {
            if (!port_.isOpen())
                notifyPortLost();
        },
        Qt::QueuedConnection);
}

QtSerialLink::~QtSerialLink()
{
    close();
}

void QtSerialLink::enumerate()
{
    ports_ = QSerialPortInfo::availablePorts();
    enumerated_ = true;
}

int QtSerialLink::portCount()
{
    enumerate();
    return int(ports_.size());
}

QString QtSerialLink::portName(int index)
{
    if (!enumerated_)
        enumerate();
    if (index < 0 || index >= ports_.size())
        return {};
    return ports_.at(index).portName();
}

bool QtSerialLink::open(int index)
{
    close();
    if (!enumerated_)
        enumerate();
    if (index < 0 || index >= ports_.size()) {
        lastError_ = QSerialPort::DeviceNotFoundError;
        openFault_ = OpenFault::NotFound;
        return false;
    }
    port_.setPort(ports_.at(index));
    path_ = ports_.at(index).systemLocation();
    return openConfigured();
}

bool QtSerialLink::openByName(const QString& systemPathOrName)
{
    close();
    port_.setPortName(systemPathOrName);
    path_ = systemPathOrName.startsWith(QLatin1Char('/')) ? systemPathOrName
                                                          : QStringLiteral("/dev/") + systemPathOrName;
    return openConfigured();
}

bool QtSerialLink::openConfigured()
{
    port_.setBaudRate(boardBaudRate);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    // Software flow control stays off for good: the board's replies are binary, and with XON/XOFF
    // on, the tty driver would take the data bytes 0x11 and 0x13 as flow commands and swallow them.
    // RTS/CTS is switched on only once the device is open: a device that refuses it would otherwise
    // make the whole open fail, and such a device is better used without it than not at all.
    port_.setFlowControl(QSerialPort::NoFlowControl);

    if (!port_.open(QIODevice::ReadWrite)) {
        const QSerialPort::SerialPortError error =
            port_.error() == QSerialPort::NoError ? QSerialPort::UnknownError : port_.error();
        lastError_ = int(error);
        openFault_ = faultOf(error);
        port_.clearError();
        return false;
    }

    // A pseudo-terminal accepts RTS/CTS and simply has no modem lines to act on, so data keeps
    // flowing; only a driver that rejects the setting outright drops us back to no flow control.
    if (!port_.setFlowControl(QSerialPort::HardwareControl)) {
        port_.clearError();
        port_.setFlowControl(QSerialPort::NoFlowControl);
        port_.clearError();
    }

    // Pseudo-terminals and some adapters have no DTR line and refuse the request; the board talks
    // just the same, so that refusal is no reason to fail the open.
    if (!port_.setDataTerminalReady(true))
        port_.clearError();

    lastError_ = 0;
    openFault_ = OpenFault::None;
    return true;
}

QtSerialLink::OpenFault QtSerialLink::faultOf(QSerialPort::SerialPortError error) const
{
    if (error == QSerialPort::DeviceNotFoundError)
        return OpenFault::NotFound;
    if (error == QSerialPort::ResourceError)
        return OpenFault::Unresponsive;
    if (error != QSerialPort::PermissionError)
        return OpenFault::Other;
    // The framework reports a refused device, a device held open exclusively and a lock file
    // of another program all as a permission error; only asking for access tells them apart.
    const QByteArray path = QFile::encodeName(path_);
    if (::access(path.constData(), R_OK | W_OK) == 0)
        return OpenFault::Busy;
    return errno == ENOENT ? OpenFault::NotFound : OpenFault::NoPermission;
}

void QtSerialLink::close()
{
    if (port_.isOpen())
        port_.close();
    port_.clearError();
}

bool QtSerialLink::isOpen() const
{
    return port_.isOpen();
}

int QtSerialLink::lastError() const
{
    return lastError_;
}

bool QtSerialLink::hardwareFlowControl() const
{
    return port_.isOpen() && port_.flowControl() == QSerialPort::HardwareControl;
}

qint64 QtSerialLink::write(const QByteArray& bytes)
{
    if (!port_.isOpen())
        return -1;
    // A request goes straight to the device when nothing is queued ahead of it. QSerialPort would
    // queue it and arm a write notifier, and arming and disarming that notifier each wake the event
    // loop once more: two extra passes for every few bytes, which on a long play cost more CPU than
    // the rest of the row's work. Whatever the device does not take at once, and any failure, goes
    // through QSerialPort as before, so the order of bytes and the loss of a port are handled there.
    qint64 written = 0;
    if (port_.bytesToWrite() == 0) {
        ssize_t n;
        do
            n = ::write(int(port_.handle()), bytes.constData(), size_t(bytes.size()));
        while (n < 0 && errno == EINTR);
        written = n > 0 ? qint64(n) : 0;
    }
    if (written == bytes.size())
        return written;
    const qint64 queued = port_.write(bytes.constData() + written, bytes.size() - written);
    return queued < 0 ? (written > 0 ? written : -1) : written + queued;
}

void QtSerialLink::flush()
{
    if (port_.isOpen())
        port_.flush();
}

bool QtSerialLink::waitUntilSent(int timeoutMs)
{
    if (!port_.isOpen())
        return port_.bytesToWrite() == 0;
    const QDeadlineTimer deadline(timeoutMs);
    // One call may return after only part of the buffer went out, so keep going until it is empty.
    while (port_.bytesToWrite() > 0) {
        const qint64 remaining = deadline.remainingTime();
        if (remaining == 0)
            break;
        if (!port_.waitForBytesWritten(int(remaining))) {
            port_.clearError();
            break;
        }
    }
    return port_.bytesToWrite() == 0;
}

qint64 QtSerialLink::bytesAvailable() const
{
    return port_.isOpen() ? port_.bytesAvailable() : 0;
}

QByteArray QtSerialLink::readAll()
{
    return port_.isOpen() ? port_.readAll() : QByteArray();
}

} // namespace platform
