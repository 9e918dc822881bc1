#include "script/interpreter/InterpreterContextRecord.h"

#include "script/interpreter/InterpreterTable.h"

namespace script::interpreter {

namespace {

const QString MregPrefix = QStringLiteral("32,");
const QString One = QStringLiteral("1");

QString flag(bool on) { return on ? One : QStringLiteral("0"); }

} // namespace

void InterpreterContextRecord::write(InterpreterTable& labels, int row, const RegisterContext& context)
{
    for (int n = 0; n < RegisterSnapshot::IregRows; ++n) {
        const auto i = std::size_t(n);
        labels.setCell(row, SelectColumn + n, flag(context.map.selected[i]));
        labels.setCell(row, MapBoxColumn + n, flag(context.map.mapped[i]));
        labels.setCell(row, AddressColumn + n, context.map.address[i]);
    }
    labels.setCell(row, CountColumn, context.count);
    for (int r = 0; r < 4; ++r)
        labels.setCell(row, RegisterColumn + r,
                       QString::number(context.width[std::size_t(r)]) + QLatin1Char(',') +
                           QString::number(context.value[std::size_t(r)]));
    labels.setCell(row, MregColumn, MregPrefix + QString::number(context.value[4]));
}

bool InterpreterContextRecord::captured(const InterpreterTable& labels, int row)
{
    return labels.cell(row, MregColumn).startsWith(MregPrefix);
}

RegisterContext InterpreterContextRecord::read(const InterpreterTable& labels, int row)
{
    RegisterContext c;
    for (int n = 0; n < RegisterSnapshot::IregRows; ++n) {
        const auto i = std::size_t(n);
        c.map.selected[i] = labels.cell(row, SelectColumn + n) == One;
        c.map.mapped[i] = labels.cell(row, MapBoxColumn + n) == One;
        c.map.address[i] = labels.cell(row, AddressColumn + n);
    }
    c.count = labels.cell(row, CountColumn);
    for (int r = 0; r < 4; ++r) {
        const QString cell = labels.cell(row, RegisterColumn + r);
        c.width[std::size_t(r)] = widthDigit(cell);
        c.value[std::size_t(r)] = RegisterSnapshot::unsignedValue(cell.mid(2));
    }
    c.value[4] = RegisterSnapshot::unsignedValue(labels.cell(row, MregColumn).mid(3));
    return c;
}

RegisterReset InterpreterContextRecord::resetFrom(const InterpreterTable& labels, int row)
{
    RegisterReset reset;
    for (int r = 0; r < 4; ++r) {
        const QString cell = labels.cell(row, RegisterColumn + r);
        auto& t = reset.treg[std::size_t(r)];
        // A cell of two characters or fewer holds no value: the register is cleared.
        t.fromRecord = cell.size() >= 3;
        if (t.fromRecord) {
            t.width = widthDigit(cell);
            t.decimal = cell.mid(2);
        }
    }
    const QString mreg = labels.cell(row, MregColumn);
    reset.mregFromRecord = mreg.size() >= 3 && mreg.mid(3) != QLatin1String("0");
    if (reset.mregFromRecord)
        reset.mregDecimal = mreg.mid(3);
    return reset;
}

int InterpreterContextRecord::widthDigit(const QString& cell)
{
    if (cell.isEmpty())
        return 0;
    const QChar ch = cell.at(0);
    if (ch < QLatin1Char('0') || ch > QLatin1Char('3'))
        return 0;
    return ch.unicode() - '0';
}

} // namespace script::interpreter
