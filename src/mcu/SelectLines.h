#pragma once

#include <QString>

namespace shared {
struct AppContext;
}

namespace mcu {

// The slave select lines and the gpio command lines that drive them. A line is active low: 0
// selects its slave. Lines are driven only by running a command line through the hidden command
// field, so the field always shows the last line run.
class SelectLines
{
public:
    // Slaves as a mask of lines, bit n for slave n (as the mbed master's select mask).
    static constexpr int Slave0Only = 0x01;

    // The nine-call strings of the scan and the clear: the pin-5 call twice, then pins 6 to 20.
    // Each carries one U+200B that makes one pin-5 call fail in the shell (the boards' tooling has
    // always sent them so); every pin still ends at its level.
    static QString selectString(int slave); // that slave's line low, the other seven high
    static QString releaseAllString();      // all eight high
    // Connect's level line, and a box tick's, in the nine strings' shape without the invisible
    // character: the lines of the slaves in `lowMask` low, the others high. Slave 0 alone gives
    // slave 0's select string without that character.
    static QString connectLevelLine(int lowMask = Slave0Only);
    // One slave's line alone (a box cleared, a ticked box's after a scan), the call given twice,
    // each ended by ";".
    static QString setOneLine(int slave, bool selected);

    static QString pinsToOutput();        // window open: each pin once
    static QString connectPinsToOutput(); // Connect: pin 5 given twice
    static QString closeLevelLine();      // close event: all high, each pin once
    static QString pinsToInput();         // close event, after the levels

    // The invisible character of the nine strings.
    static constexpr char16_t ZeroWidthSpace = 0x200B;

    // Puts the line into the hidden line field, reads it back and runs that text through the shell; the
    // handler goes on when the line has finished. Its outcome is not read.
    static void run(shared::AppContext& context, const QString& line);

private:
    // `invisibleCall`: the call the invisible character goes before, -1 for none.
    static QString nineCalls(int lowMask, int invisibleCall);
    static QString everyPin(const char* format, bool pin5Twice);
};

} // namespace mcu
