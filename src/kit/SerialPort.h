#pragma once

#include "kit/Control.h"

#include <QByteArray>

#include "platform/SerialLink.h"

namespace kit {

// The window's serial port object: the board link of the platform services, with DataAvailable
// and PortLost (the open port failed for good and is closed) raised as events of the window.
class SerialPort : public Control
{
public:
    SerialPort(Form& form, const QString& name);
    ~SerialPort() override;

    platform::SerialLink& link() const { return *link_; }
    int portCount() const;
    QString portName(int index) const;
    bool open(int index);
    void close();
    bool isOpen() const;
    int lastError() const;
    platform::SerialLink::OpenFault openFault() const;
    qint64 write(const QByteArray& bytes);
    void flush();
    bool waitUntilSent(int timeoutMs = 1000);
    qint64 bytesAvailable() const;
    QByteArray readAll();

    bool applyProp(const QString& key, const QString& value) override;

private:
    platform::SerialLink* link_;
};

} // namespace kit
