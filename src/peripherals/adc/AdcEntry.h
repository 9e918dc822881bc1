#pragma once

#include <QString>

namespace peripherals::adc {

// What the "Analog" tab's three fields make of an entry confirmed with Return or Tab. No entry is
// refused: a value out of range is replaced by a fixed text, and anything else stays as typed
// (a number followed by other characters too), since the text is what is recorded.
class AdcEntry
{
public:
    static QString burst(const QString& text);   // above 8 "8"; below 2 or "-…" "2"
    static QString voltage(const QString& text); // above 5 "5.0"; "0" "1"; "-…" "0.0"
    static QString cycle(const QString& text);   // above 255 "255"; "-…" "0"
    // Where the cycle's text puts its slider, which runs the other way: 255 less the value, the
    // fraction dropped toward zero (12.3 is slider 242, cycle 13). The slider holds it in 0..255.
    static int sliderFor(const QString& cycleText);
    static int cycleFor(int slider) { return 255 - slider; }
};

} // namespace peripherals::adc
