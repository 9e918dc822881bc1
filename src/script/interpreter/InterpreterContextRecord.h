#pragma once

#include "script/interpreter/RegisterSnapshot.h"

#include <QString>

#include <array>

namespace script::interpreter {

class InterpreterTable;

// The address map of the 32 internal register rows: select boxes, address boxes, address fields.
struct AddressMap
{
    std::array<bool, RegisterSnapshot::IregRows> selected{};
    std::array<bool, RegisterSnapshot::IregRows> mapped{};
    std::array<QString, RegisterSnapshot::IregRows> address;
};

// The register panels as Start_of_script saves them and End_of_script brings them back.
struct RegisterContext
{
    std::array<int, 4> width{};                                  // TREG0-TREG3 width indexes
    std::array<quint32, RegisterSnapshot::Registers> value{};    // TREG0-TREG3, MREG
    AddressMap map;
    QString count; // the selected-row count, as text
};

// What Start_of_script sets the temporary registers and MREG to when it resets the panels: the
// values of its context row where that row holds some, cleared registers otherwise.
struct RegisterReset
{
    struct Temp
    {
        bool fromRecord = false;
        int width = 0;
        QString decimal; // the decimal field's new text, taken as the record holds it
    };
    std::array<Temp, 4> treg;
    bool mregFromRecord = false;
    QString mregDecimal;
};

// The register context record: one row of the label table, columns 3-7 the registers ("width,value";
// MREG "32,value"), 8-39 the select boxes, 75-106 the address boxes, 107-138 the address fields
// and 139 the selected-row count. Columns 0-2 belong to the label and the rest is never touched.
class InterpreterContextRecord
{
public:
    static constexpr int RegisterColumn = 3; // TREG0; TREG1-TREG3 and MREG follow
    static constexpr int MregColumn = 7;
    static constexpr int SelectColumn = 8;
    static constexpr int MapBoxColumn = 75;
    static constexpr int AddressColumn = 107;
    static constexpr int CountColumn = 139;

    static void write(InterpreterTable& labels, int row, const RegisterContext& context);

    // Whether a capture has written the row: every capture begins MREG's cell with "32,".
    static bool captured(const InterpreterTable& labels, int row);
    static RegisterContext read(const InterpreterTable& labels, int row);
    static RegisterReset resetFrom(const InterpreterTable& labels, int row);

    // The width index a register cell begins with: its first character as a digit, 0 when it is
    // none or names no width choice entry (0-3).
    static int widthDigit(const QString& cell);

};

} // namespace script::interpreter
