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
    void close();
    bool isOpen() const override;
    int lastError() const override;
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

    QSerialPort port_;
    QList<QSerialPortInfo> ports_;
    bool enumerated_ = false;
    int lastError_ = 0;
};

} // namespace platform
