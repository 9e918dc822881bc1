#include "registers/OperationTable.h"

namespace registers {

namespace {

using Kind = Operation::Kind;

constexpr int Mreg = 4;

QString name(int reg)
{
    return reg == Mreg ? QStringLiteral("MREG") : QStringLiteral("TREG%1").arg(reg);
}

const char* symbol(Kind kind)
{
    switch (kind) {
    case Kind::Add:
        return "+";
    case Kind::Sub:
        return "-";
    case Kind::And:
        return "and";
    case Kind::Or:
        return "or";
    case Kind::Xor:
        return "xor";
    default:
        return "";
    }
}

Operation binary(int index, Kind kind, int destination, int first, int second)
{
    const QString caption =
        QStringLiteral("%1 = %2 %3 %4")
            .arg(name(destination), name(first), QLatin1String(symbol(kind)), name(second));
    QString command = caption;
    command.replace(QLatin1Char(' '), QLatin1Char('_'));
    // Scripts spell the mask register so in the logic rows only; "MREG = 0" keeps its own name.
    if (second == Mreg)
        command.replace(QLatin1String("MREG"), QLatin1String("MaskREG"));
    return {index, kind, destination, first, second, caption, command};
}

Operation clear(int index, int destination)
{
    const QString caption = name(destination) + QLatin1String(" = 0");
    QString command = caption;
    command.replace(QLatin1Char(' '), QLatin1Char('_'));
    return {index, Kind::Clear, destination, -1, -1, caption, command};
}

std::vector<Operation> build()
{
    std::vector<Operation> items(OperationTable::Count);
    // An em dash, a hyphen-minus, then twelve em dashes.
    const QString separator =
        QString::fromUtf8("\u2014-\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014");
    items[0] = {0, Kind::Header, -1, -1, -1, QStringLiteral("Select : Operation"), QString()};
    for (int index : {7, 14, 21, 28, 41, 54, 67, 80, 93})
        items[std::size_t(index)] = {index, Kind::Separator, -1, -1, -1, separator, QString()};

    for (int d = 0; d < 4; ++d) {
        // The destination plus each other register, then the pairs of the other three.
        int index = 7 * d + 1;
        for (int other = 0; other < 4; ++other)
            if (other != d) {
                items[std::size_t(index)] = binary(index, Kind::Add, d, d, other);
                ++index;
            }
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                if (a != d && b != d) {
                    items[std::size_t(index)] = binary(index, Kind::Add, d, a, b);
                    ++index;
                }
        // Every ordered pair of two different registers.
        index = 13 * d + 29;
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b)
                if (a != b) {
                    items[std::size_t(index)] = binary(index, Kind::Sub, d, a, b);
                    ++index;
                }
        index = 3 * d + 81;
        for (Kind kind : {Kind::And, Kind::Or, Kind::Xor}) {
            items[std::size_t(index)] = binary(index, kind, d, d, Mreg);
            ++index;
        }
        items[std::size_t(94 + d)] = clear(94 + d, d);
    }
    items[98] = clear(98, Mreg);
    return items;
}

} // namespace

const std::vector<Operation>& OperationTable::operations()
{
    static const std::vector<Operation> table = build();
    return table;
}

const Operation* OperationTable::find(int index)
{
    if (index < 0 || index >= Count)
        return nullptr;
    return &operations()[std::size_t(index)];
}

std::optional<quint32> OperationTable::compute(const Operation& op, const std::array<quint32, 4>& operands,
                                               quint32 mask)
{
    const auto value = [&](int reg) { return reg == Mreg ? mask : operands[std::size_t(reg)]; };
    switch (op.kind) {
    case Kind::Add:
        return value(op.first) + value(op.second);
    case Kind::Sub:
        return value(op.first) - value(op.second);
    case Kind::And:
        return value(op.first) & value(op.second);
    case Kind::Or:
        return value(op.first) | value(op.second);
    case Kind::Xor:
        return value(op.first) ^ value(op.second);
    case Kind::Clear:
        return 0u;
    case Kind::Header:
    case Kind::Separator:
        break;
    }
    return std::nullopt;
}

} // namespace registers
