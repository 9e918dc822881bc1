#pragma once

#include "platform/SerialLink.h"

#include <QList>
#include <QSerialPort>
#include <QSerialPortInfo>

namespace platform {

// The board link over a serial device of the machine (USB adapter, on-board UART, pseudo-terminal).
class QtSerialLink : public SerialLink
{
public:
    // What the port keeps of bytes nobody has read yet: a board that talks without pause, or an
    // adapter not held to the line's speed, while the program waits for the user must not fill
    // the memory. Once full, the device keeps the rest until the program reads again.
    static constexpr qint64 ReadBufferBytes = 64 * 1024;

    QtSerialLink();
    ~QtSerialLink() override;

    QtSerialLink(const QtSerialLink&) = delete;
    QtSerialLink& operator=(const QtSerialLink&) = delete;

    // Enumerates the ports afresh; portName() and open() address this enumeration.
    int portCount() override;
    QString portName(int index) override;

    bool open(int index) override;
    // Opens a device by its path (/dev/pts/3) or name (ttyUSB0) with the same line settings.
    bool openByName(const QString& systemPathOrName);
    void close() override;
    bool isOpen() const override;
    int lastError() const override;
    OpenFault openFault() const override { return openFault_; }
    // False while closed, and when the open device refused RTS/CTS (see openConfigured()).
    bool hardwareFlowControl() const;

    qint64 write(const QByteArray& bytes) override;
    void flush() override;
    bool waitUntilSent(int timeoutMs) override;

    qint64 bytesAvailable() const override;
    QByteArray readAll() override;

private:
    void enumerate();
    bool openConfigured();
    OpenFault faultOf(QSerialPort::SerialPortError error) const;
    void lose(QSerialPort::SerialPortError error);

    QSerialPort port_;
    QList<QSerialPortInfo> ports_;
    bool enumerated_ = false;
    QString path_; // the device file of the port last opened, for telling open failures apart
    int lastError_ = 0;
    OpenFault openFault_ = OpenFault::None;
};

} // namespace platform
