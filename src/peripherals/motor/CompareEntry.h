#pragma once

#include <QString>

namespace peripherals::motor {

// The page's 16-bit decimal entries (the two compare values and the step count) as they are
// corrected on Return or Tab and read into numbers.
class CompareEntry
{
public:
    static constexpr int Max = 65535;

    // Never refuses: above 65535 becomes "65535", exactly "0" or a leading "-" becomes "1", anything
    // else stays as typed.
    static QString correct16(const QString& text);

    // A value cut toward zero and held within 0-65535: a value read from a field goes on the wire
    // as it is stored and shown, never wrapped to its low 16 bits.
    static int limit16(double value);
    // The compare value a field's text stands for.
    static int compareValue(const QString& text);
    // The step value sent for a step count: the count less one.
    static int stepValue(const QString& countText);
    // The slider position for a compare value's text: the sliders run opposite to their values.
    // Outside the slider's range when the text is; the slider holds it within its range.
    static int sliderValue(const QString& text);
};

} // namespace peripherals::motor
