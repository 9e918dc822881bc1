#pragma once

#include <QList>
#include <QString>

#include <cstddef>

namespace kit {
class PushButton;
}
namespace ui {
struct PioPage;
}

namespace peripherals::pio {

struct PinRow;
struct PioPort;

// What one port I/O command stands for: the control whose handler records it (its family and
// place on ui::PioPage), and the value that control held when it did. A replay sets that control
// back to that value.
struct PioTarget
{
    enum Family
    {
        EditBox,      // a pin's "Bit7" .. "Bit0" box; value 1 checked, 0 clear
        Direction,    // a pin's direction popup; value the row, 0 "In(P up)" .. 4 "Out(X)"
        InterruptBox, // a pin's "Int." box; value 1 checked, 0 clear
        Settling,     // a port's settling-time popup; value the row, 0 .. 27
    };

    Family family;
    int value;
    std::size_t slot; // the pin's place in the tab's pins; the port's for Settling
};

struct PioCommand
{
    QString command;
    PioTarget target;
};

// One of the tab's action buttons and the command its press records; a replay presses it again.
struct PioButton
{
    const char* command;
    kit::PushButton* ui::PioPage::*button;
};

// The names the port I/O pin controls write into the script and the play reads back. Recorders
// and the replayer both take them from here, so a name cannot drift between the two; saved
// scripts depend on every character ("Settring", "[us]" against the popup's "[uS]").
class PioVocabulary
{
public:
    static constexpr int DirectionCount = 5; // popup rows "In(P up)", "In", "Out(L)", "Out(H)", "Out(X)"
    static constexpr int SettlingCount = 28; // popup rows: the prompt, then 27 times

    // The command group of every row recorded here: replayed by "PIO No Push" without sending.
    static QString group();

    static QString editCommand(const PinRow& pin, bool on);
    static QString interruptCommand(const PinRow& pin, bool on);
    // Empty for a row outside the popup (-1, none chosen): such a change records nothing.
    static QString directionCommand(const PinRow& pin, int index);
    // Row 0, the prompt, records the bare stem. Empty outside 0..27.
    static QString settlingCommand(const PioPort& port, int index);
    // The settling popup's row text ("Int. Settring time", "0[uS]" .. "800[mS]").
    static QString settlingCaption(int index);

    // Every command above for every pin and port, edit boxes first, then directions, settling
    // times and "Int." boxes, each by pin (or port) in table order.
    static const QList<PioCommand>& commands();
    // What a command stands for; nullptr for a text that no control records.
    static const PioTarget* find(const QString& command);

    // The command group of the action buttons' rows: replayed by "PIO Push", which presses the
    // button again.
    static QString actionGroup();
    // "Set Int.", "CLR check", "CLR value", "Execute", in the order the replayer tests them.
    static const QList<PioButton>& buttons();
    static QString executeCommand();      // "PIO_set_execute"
    static QString setInterruptCommand(); // "Set_Interrupt_PIN"
    static QString clearCheckCommand();   // "CLR_port_check_button"
    static QString clearValueCommand();   // "CLR_value_button"

    // The port clear selector (ui::PioPage::clearPort): "CLR port", "PORTB", "PORTC", "PORTD", "All port".
    // Its rows record in group() and are set back by "PIO No Push".
    static constexpr int SelectorCount = 5;
    // Empty outside 0..4: no row chosen records nothing.
    static QString selectorCommand(int index);
    // The selector row a command sets; -1 for any other text.
    static int selectorIndex(const QString& command);
};

} // namespace peripherals::pio
