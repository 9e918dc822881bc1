#pragma once

#include "app/Module1.h"

#include <QString>

namespace peripherals::motor {

// The six motor settings of one set, as members of Module1.
struct MotorSet
{
    int app::Module1::*sleep;
    int app::Module1::*enable;
    int app::Module1::*direction;
    int app::Module1::*speed;
    int app::Module1::*microStep;
    int app::Module1::*divideVal;
};

// What the page shows of the working set, read off its controls.
struct PanelReading
{
    bool sleepTicked = true;      // CheckBox1
    bool enableTicked = false;    // CheckBox2
    bool firstDirection = true;   // RadioButton1 ("Left", or "Down" for motor Y)
    bool secondDirection = false; // RadioButton2 ("Right" or "Up")
    QString periodText;           // TextField4, OCR1A
    int microStepRow = 0;         // PopupMenu3
    int dividerRow = 0;           // PopupMenu4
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
    static void store(app::Module1& m, int motorRow);
    // The chosen motor's saved set into the working set; the heading loads nothing.
    static void load(app::Module1& m, int motorRow);

    // Sleep and Enable (active-low: 0 when ticked) and Direction (unchanged when neither radio is on).
    static void readDriverLines(app::Module1& m, const PanelReading& panel);
    // The whole working set from the page. A heading row leaves its setting; OCR1A is held within
    // 16 bits, so what is stored is what goes on the wire.
    static void readPanel(app::Module1& m, const PanelReading& panel);
    // The divider of a "DIV_NUM" row; the heading leaves it.
    static void readDivider(app::Module1& m, int dividerRow);
};

} // namespace peripherals::motor
