#pragma once

#include <QStringList>

namespace peripherals::spi_i2c {

// The tab's eight data bytes: byte i is typed into a field under a label that names the internal
// register it fills. Which fields can be typed in, and what the labels say, as plain rules.
class SpiDataFields
{
public:
    static constexpr int Count = 8;

    // How many fields, from byte 0 on, a transfer-count index enables: the count itself for
    // 1 to 8, none for the heading or anything else.
    static int enabledBy(int countIndex);

    // The eight label texts for a start-register index ("IREG[k]" at k + 1): "0x" and the
    // register in two upper-case digits, k to k + 7. Empty for the heading and any other index,
    // which leave the labels as they are.
    static QStringList addressLabels(int startIndex);
};

} // namespace peripherals::spi_i2c
