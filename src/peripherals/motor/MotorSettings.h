#pragma once

#include "shared/Module1.h"

#include <QString>

namespace peripherals::motor {

// The six motor settings of one set, as members of Module1.
struct MotorSet
{
    int shared::Module1::*sleep;
    int shared::Module1::*enable;
    int shared::Module1::*direction;
    int shared::Module1::*speed;
    int shared::Module1::*microStep;
    int shared::Module1::*divideVal;
};

// What the page shows of the working set, read off its controls.
struct PanelReading
{
    bool sleepTicked = true;      // "Sleep"
    bool enableTicked = false;    // "Enable"
    bool firstDirection = true;   // "Left", or "Down" for motor Y
    bool secondDirection = false; // "Right" or "Up"
    QString periodText;           // OCR1A's field
    int microStepRow = 0;         // "Micro Step"
    int dividerRow = 0;           // "DIV_NUM"
};

// The working motor set and the saved sets of motors X, Y and Z, and the conversions between them
// and the page.
class MotorSettings
{
public:
    static const MotorSet& working();
    // The saved set of the motor on this row of the motor choice (1 X, 2 Y, 3 Z); nullptr for the
    // heading and any other row.
    static const MotorSet* saved(int motorRow);

    // Working set into the chosen motor's saved set; the heading stores nothing.
    static void store(shared::Module1& m, int motorRow);
    // The chosen motor's saved set into the working set; the heading loads nothing.
    static void load(shared::Module1& m, int motorRow);

    // Sleep and Enable (active-low: 0 when ticked) and Direction (unchanged when neither radio is on).
    static void readDriverLines(shared::Module1& m, const PanelReading& panel);
    // The whole working set from the page. A heading row leaves its setting; OCR1A is held within
    // 16 bits, so what is stored is what goes on the wire.
    static void readPanel(shared::Module1& m, const PanelReading& panel);
    // The divider of a "DIV_NUM" row; the heading leaves it.
    static void readDivider(shared::Module1& m, int dividerRow);
};

} // namespace peripherals::motor
