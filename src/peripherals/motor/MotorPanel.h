#pragma once

#include "kit/Handler.h"
#include "peripherals/motor/MotorChecks.h"
#include "peripherals/motor/MotorPacket.h"
#include "peripherals/motor/MotorSettings.h"

#include <QString>

#include <vector>

namespace kit {
class HandlerTable;
class TextField;
} // namespace kit
namespace shared {
struct AppContext;
}

namespace peripherals::motor {

struct FieldCommand;
struct PopupCommands;
struct SwitchCommands;

// The "PWM / Motor" page: Execute and Forced stop, the motor choice, the setting popups, boxes
// and radios, the three decimal fields, the two timer sliders, and the button that opens the
// mechanical settings window. One routine per family, over the tables of MotorCommands.
class MotorPanel
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static void execute(shared::AppContext& context);     // "Execute"
    static void forcedStop(shared::AppContext& context);  // "Forced stop"
    static void motorChosen(shared::AppContext& context); // "Select Motor No."
    // The compare values, OCR1A first: OCR1B is held under the OCR1A the press goes on to send,
    // not the one standing before it. The period's entry takes the width's typing after its own.
    static std::vector<kit::TextField*> compareFields(const shared::AppContext& context);
    // What Execute and the PWM shortcut read: the compare values and the step count.
    static std::vector<kit::TextField*> enteredFields(const shared::AppContext& context);
    // "Micro Step" and "DIV_NUM".
    static void choiceChanged(shared::AppContext& context, const PopupCommands& popup);
    // "Sleep", "Enable" and the four radios: only record, and only while the control is enabled.
    static void switchAction(shared::AppContext& context, const SwitchCommands& control);
    // The OCR1A, OCR1B and step count fields on Return or Tab; the key is never consumed. Either
    // compare field's entry takes a text left typed in the other with it, OCR1A's first; a refusal
    // of OCR1A's refuses OCR1B's entry.
    static bool fieldKeyDown(shared::AppContext& context, const FieldCommand& field, const QString& key);
    // Either timer slider, OCR1A's or OCR1B's.
    static void sliderMoved(shared::AppContext& context);
    // A move of either timer slider by the user, as it begins: a text left typed in either compare
    // field is taken first, OCR1A's first, as a press takes them.
    static void sliderMoveBegan(shared::AppContext& context);
    // A move of either slider by the user, once it is over: the row its field's entry records, with
    // the value the move left; after OCR1A's, OCR1B's row as well where the play needs it.
    // `widthBefore` is OCR1B as the move found it.
    static void sliderSet(shared::AppContext& context, const FieldCommand& field, int widthBefore);
    static void openMechanicalSettings(shared::AppContext& context); // "Open mecanical Setting"

    // What Execute and the register tab's PWM shortcut do before their checks: the packet log
    // emptied ("Auto CLR log"), the page read into the working set and stored into the chosen
    // motor's saved set, the cycle time rewritten. Returns the packet input from the state left.
    static MotorPacket::Input takePanel(shared::AppContext& context);
    // What the Execute checks look at, for the page as taken by takePanel.
    static MotorChecks::Situation situation(const shared::AppContext& context, const MotorPacket::Input& in);
    // A compare value's text put into its field, then its slider moved to it; the slider's own
    // handler brings the other compare value, both fields and the read-outs into line. With
    // Fire::Always the handler runs even where the slider stands (held at its end), so the field
    // never keeps a text the slider does not stand for.
    static void restoreCompare(shared::AppContext& context, const FieldCommand& field, const QString& text,
                               kit::Fire fire = kit::Fire::IfChanged);

    static PanelReading readPanel(shared::AppContext& context);
    // OCR1B follows OCR1A at half of it while the board runs a motor alone.
    static bool motorMode(shared::AppContext& context);
};

} // namespace peripherals::motor
