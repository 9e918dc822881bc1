#pragma once

#include <QString>
#include <QStringList>

namespace peripherals::spi_i2c {

// The I2C slave address as the user ends its entry with Return or Tab: padded to two characters,
// both hex digits, 00 to 7F. A refusal leaves "00"; an address above 7F alone is answered with
// the range message and taken as "00".
class SlaveAddressEntry
{
public:
    struct Result
    {
        QString text;         // the field's text afterwards
        QStringList messages; // to show, in order
        bool accepted;        // record `text` and stamp the tick
    };

    static Result check(const QString& text);

    static QString rangeMessage();
    static QString faultMessage();
};

} // namespace peripherals::spi_i2c
