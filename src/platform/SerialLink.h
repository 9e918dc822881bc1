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

    // Opens the port of the given index with the board's line settings. On failure the port stays
    // closed and lastError() holds a non-zero code that can be shown to the user.
    virtual bool open(int index) = 0;
    virtual bool isOpen() const = 0;
    virtual int lastError() const = 0;

    virtual qint64 write(const QByteArray& bytes) = 0;
    virtual void flush() = 0;
    // Blocks until everything handed to write() has left the host, or the time limit passes.
    virtual bool waitUntilSent(int timeoutMs) = 0;

    virtual qint64 bytesAvailable() const = 0;
    virtual QByteArray readAll() = 0;

    // Called from the event loop whenever received bytes are waiting; never from inside write().
    void setDataAvailableHandler(std::function<void()> handler) { dataAvailable_ = std::move(handler); }

protected:
    void notifyDataAvailable()
    {
        if (dataAvailable_)
            dataAvailable_();
    }

private:
    std::function<void()> dataAvailable_;
};

} // namespace platform
