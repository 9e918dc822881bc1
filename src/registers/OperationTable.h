#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace registers {

// One item of the operation choice ("Select : Operation"). The item's index is what a script row stores
// in Val1, so the order of the items is script data.
struct Operation
{
    enum class Kind
    {
        Header,
        Separator,
        Add,
        Sub,
        And,
        Or,
        Xor,
        Clear
    };

    int index;
    Kind kind;
    int destination; // 0-3 TREG0-TREG3, 4 MREG; -1 for the header and separators
    int first;       // operands: register numbers as above; -1 where the kind takes none
    int second;
    QString caption; // the item as the popup shows it
    QString command; // the recorded command; empty for the header and separators

    bool operates() const { return kind != Kind::Header && kind != Kind::Separator; }
};

// The 99 items of the operation choice, built from four rules (additions, subtractions, mask
// logic, clears) so that captions and commands cannot drift apart.
class OperationTable
{
public:
    static constexpr int Count = 99;

    static const std::vector<Operation>& operations();
    // nullptr for an index no item has (an edited script may carry any number).
    static const Operation* find(int index);

    // The result of an operation on the four TREG values (fetched once per choice) and the mask;
    // none for the header and separators. Sums and differences wrap modulo 2^32.
    static std::optional<quint32> compute(const Operation& op, const std::array<quint32, 4>& operands,
                                          quint32 mask);
};

} // namespace registers
