#pragma once

#include "script/interpreter/InterpreterContextRecord.h"
#include "script/interpreter/RegisterSnapshot.h"

#include <QString>

#include <array>

namespace script::interpreter {

// The window as the interpreter reaches it: everything it reads from controls or does to them.
// Sets of values and indexes run the controls' own handlers, nested, before they return.
class InterpreterPanels
{
public:
    virtual ~InterpreterPanels() = default;

    virtual RegisterSnapshot snapshot() = 0;
    virtual void enableInherit(bool enabled) = 0;  // the "Inherit Values" box
    virtual void enableExecutor() = 0;             // the executor's button

    virtual void showFailRaised(quint32 count) = 0; // the count at once, both labels red
    virtual void showFailCleared() = 0;             // "0", both labels black
    virtual void showFailCount(quint32 count) = 0;  // the count, colours as they are

    // The text of a byte field: register 0-4 (TREG0-TREG3, MREG), byte 0 [31:24] .. 3 [7:0].
    virtual QString byteField(int reg, int byte) = 0;
    virtual void message(const QString& text) = 0;

    virtual AddressMap addressMap() = 0;
    // Start_of_script without a keep mark: registers as planned, every internal register row
    // deselected and "00", the address map back to the rows' own numbers, captions refreshed.
    virtual void resetRegisters(const RegisterReset& reset) = 0;
    // End_of_script: boxes and address fields as the record holds them, the count's display.
    virtual void restoreAddressMap(const AddressMap& map) = 0;
    virtual void showSelectedCount(const QString& text) = 0;
    virtual void refreshCaptions() = 0;
    virtual void setWidths(const std::array<int, 4>& widths) = 0;
    // Decimal fields and byte fields of TREG0-TREG3 (by their width choices as they stand) and MREG.
    virtual void showValues(const std::array<quint32, RegisterSnapshot::Registers>& values) = 0;
};

} // namespace script::interpreter
