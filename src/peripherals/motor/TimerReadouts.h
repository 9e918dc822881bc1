#pragma once

#include <QString>

namespace peripherals::motor {

// Timer 1 as the page shows it: the cycle time, the pulse width and the duty read-outs, and the rule
// that holds OCR1B at half of OCR1A for a motor.
class TimerReadouts
{
public:
    // One timer period in milliseconds: the board's timer counts a 16 MHz clock through the divider
    // and runs compare + 1 counts.
    static double periodMs(int divideVal, int compare);
    static QString cycleTimeText(int divideVal, int speed);   // "Cycle time = xxxx[mS]"
    static QString pulseWidthText(int divideVal, int speed2); // "Pulse width = xxxx[mS]"
    // "Pulse duty": OCR1B's text over OCR1A's text, in percent, from the compare values themselves;
    // 0 while OCR1A is 0.
    static QString dutyText(const QString& pulseWidthText, const QString& periodText);

    // Motor mode: the pulse-width slider's position for the period slider's, so that OCR1B is half
    // of OCR1A rounded up.
    static int halfPeriodSlider(int periodSlider);
};

} // namespace peripherals::motor
