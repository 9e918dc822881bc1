#include "support/SlaveBay.h"

namespace testsupport {

void SlaveBay::setPresent(int slave, quint8 version)
{
    versions_.at(size_t(slave)) = version;
}

void SlaveBay::setAbsent(int slave)
{
    versions_.at(size_t(slave)).reset();
}

bool SlaveBay::isProbe(const QByteArray& addresses)
{
    return addresses.size() == 2 && quint8(addresses.at(0)) == 0xFF;
}

std::optional<QByteArray> SlaveBay::answer(const QByteArray& addresses)
{
    const int slave = quint8(addresses.at(1)) >> 4;
    probed_.append(slave);
    if (slave >= int(versions_.size()) || !versions_[size_t(slave)])
        return std::nullopt;
    QByteArray data;
    data += char(*versions_[size_t(slave)]);
    data += char(0x00);
    return data;
}

} // namespace testsupport
