#include "kit/SerialPort.h"

#include "kit/Form.h"
#include "platform/SerialLink.h"
#include "platform/Services.h"

namespace kit {

SerialPort::SerialPort(Form& form, const QString& name)
    : Control(form, name, Kind::SerialPort), link_(form.services().serial)
{
    if (!link_)
        throw FormError("the form has no serial link for " + name.toStdString());
    link_->setDataAvailableHandler([this] { fire(QStringLiteral("DataAvailable")); });
    link_->setPortLostHandler([this] { fire(QStringLiteral("PortLost")); });
}

SerialPort::~SerialPort()
{
    link_->setDataAvailableHandler({});
    link_->setPortLostHandler({});
}

int SerialPort::portCount() const { return link_->portCount(); }
QString SerialPort::portName(int index) const { return link_->portName(index); }
bool SerialPort::open(int index) { return link_->open(index); }
void SerialPort::close() { link_->close(); }
bool SerialPort::isOpen() const { return link_->isOpen(); }
int SerialPort::lastError() const { return link_->lastError(); }
platform::SerialLink::OpenFault SerialPort::openFault() const { return link_->openFault(); }
qint64 SerialPort::write(const QByteArray& bytes) { return link_->write(bytes); }
void SerialPort::flush() { link_->flush(); }
bool SerialPort::waitUntilSent(int timeoutMs) { return link_->waitUntilSent(timeoutMs); }
qint64 SerialPort::bytesAvailable() const { return link_->bytesAvailable(); }
QByteArray SerialPort::readAll() { return link_->readAll(); }

bool SerialPort::applyProp(const QString& key, const QString& value)
{
    // The line settings are the link's own (the platform layer sets them on open); the design
    // values are kept for reference only.
    static const QStringList lineSettings = {QStringLiteral("Baud"), QStringLiteral("Bits"),
                                             QStringLiteral("Parity"), QStringLiteral("Stop"),
                                             QStringLiteral("XON"), QStringLiteral("CTS"),
                                             QStringLiteral("DTR")};
    if (lineSettings.contains(key)) {
        rememberDesignProp(key, value);
        return true;
    }
    return Control::applyProp(key, value);
}

} // namespace kit
