#pragma once

#include <QByteArray>
#include <QList>

#include <array>
#include <optional>

namespace testsupport {

// The slave boards behind a master, as the slave scan meets them: a "B1" read of the version
// register FF carries the slave parameter byte (slave number in its high digit), and only a slave
// set present answers it, with its own version byte. Absent slaves stay silent. The master's own
// registers (the select mask FE among them) stay the board's.
class SlaveBay
{
public:
    void setPresent(int slave, quint8 version);
    void setAbsent(int slave);

    // Whether this read (the register addresses of a "B1" frame) is a version probe of a slave.
    static bool isProbe(const QByteArray& addresses);
    // The data bytes the probed slave answers with; nullopt when nobody answers.
    std::optional<QByteArray> answer(const QByteArray& addresses);
    // The slave numbers probed, in order.
    const QList<int>& probed() const { return probed_; }

private:
    std::array<std::optional<quint8>, 8> versions_{};
    QList<int> probed_;
};

} // namespace testsupport
