#include "support/Frame.h"

namespace testsupport {

int hexDigitSum(const QByteArray& bytes)
{
    int sum = 0;
    for (const char c : bytes) {
        const auto b = quint8(c);
        sum += (b >> 4) + (b & 0x0F);
    }
    return sum;
}

quint8 frameTrailer(const QByteArray& withoutTrailer)
{
    return quint8(((hexDigitSum(withoutTrailer) & 0x0F) << 4) | 0x0D);
}

quint8 replyTrailer(const QByteArray& data)
{
    return quint8(((hexDigitSum(data) & 0x0F) << 4) | 0x0E);
}

QByteArray frame(const QByteArray& withoutTrailer)
{
    return withoutTrailer + char(frameTrailer(withoutTrailer));
}

QByteArray reply(const QByteArray& data)
{
    return data + char(replyTrailer(data));
}

} // namespace testsupport
