#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace platform {

// The board's serial line. Ports are addressed by their index in the enumeration order, the way
// the port popup lists them.
class SerialLink
{
public:
    virtual ~SerialLink() = default;

    virtual int portCount() = 0;
    virtual QString portName(int index) = 0;

    // Why an open failed, as far as the system tells it apart; the code alone means little to a user.
    // Unresponsive: the device is there but failed when opened (an adapter on its way out, a
    // terminal with nobody at its far end).
    enum class OpenFault { None, NotFound, NoPermission, Busy, Unresponsive, Other };

    // Opens the port of the given index with the board's line settings. On failure the port stays
    // closed, lastError() holds a non-zero code that can be shown to the user and openFault() says
    // what kind of failure it was.
    virtual bool open(int index) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual int lastError() const = 0;
    virtual OpenFault openFault() const = 0;

    virtual qint64 write(const QByteArray& bytes) = 0;
    virtual void flush() = 0;
    // Blocks until everything handed to write() has left the host, or the time limit passes.
    virtual bool waitUntilSent(int timeoutMs) = 0;

    virtual qint64 bytesAvailable() const = 0;
    virtual QByteArray readAll() = 0;

    // Called from the event loop whenever received bytes are waiting; never from inside write().
    void setDataAvailableHandler(std::function<void()> handler) { dataAvailable_ = std::move(handler); }
    // Called from the event loop, never from inside a call on the link, once the open port has
    // failed for good (the device went away, the line hung up). The link is closed by then, so
    // nothing written afterwards goes anywhere.
    void setPortLostHandler(std::function<void()> handler) { portLost_ = std::move(handler); }

protected:
    void notifyDataAvailable()
    {
        if (dataAvailable_)
            dataAvailable_();
    }
    void notifyPortLost()
    {
        if (portLost_)
            portLost_();
    }

private:
    std::function<void()> dataAvailable_;
    std::function<void()> portLost_;
};

} // namespace platform
