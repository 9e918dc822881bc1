#include "registers/TransferRules.h"

namespace registers {

namespace {

bool isTreg(int index)
{
    return index >= 1 && index <= 4;
}

} // namespace

TransferRules::Transfer TransferRules::dispatch(int d, int s)
{
    if (s < 0 || s > Ireg)
        return Transfer::None;
    if (isTreg(d))
        return s == Ireg ? Transfer::FromRows : Transfer::Copy;
    if (d == Ireg && s != 0 && s != Ireg)
        return Transfer::ToRows;
    return Transfer::None;
}

bool TransferRules::widthMatches(int width, int count)
{
    return (width == 1 && count == 1) || (width == 2 && count == 2) || (width == 3 && count == 4);
}

QList<int> TransferRules::bytesWithin(int width)
{
    switch (width) {
    case 1:
        return {3};
    case 2:
        return {2, 3};
    case 3:
        return {0, 1, 2, 3};
    default:
        return {};
    }
}

int TransferRules::tickedCount(const std::array<TransferRow, Rows>& rows)
{
    int n = 0;
    for (const TransferRow& r : rows)
        n += r.ticked ? 1 : 0;
    return n;
}

std::array<QString, TransferRules::Rows> TransferRules::place(const std::array<TransferRow, Rows>& rows,
                                                              const QStringList& texts)
{
    std::array<QString, Rows> out;
    int next = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out[i] = rows[i].text;
        if (rows[i].ticked && next < texts.size())
            out[i] = texts[next++];
    }
    return out;
}

QStringList TransferRules::gather(const std::array<TransferRow, Rows>& rows, int count)
{
    QStringList out;
    for (const TransferRow& r : rows) {
        if (out.size() >= count)
            break;
        if (r.ticked)
            out << r.text;
    }
    return out;
}

const std::array<SourceChoice, 6>& TransferRules::sources()
{
    static const std::array<SourceChoice, 6> table = {{
        {0, "Select_source_TREGx", "0"},
        {1, "Source_reg_is_TREG0", "1"},
        {2, "Source_reg_is_TREG1", "2"},
        {3, "Source_reg_is_TREG2", "3"},
        {4, "Source_reg_is_TREG3", "4"},
        {6, "Source_reg_is_IREG", "6"},
    }};
    return table;
}

const SourceChoice* TransferRules::source(int index)
{
    for (const SourceChoice& s : sources())
        if (s.index == index)
            return &s;
    return nullptr;
}

QString TransferRules::widthMismatchMessage()
{
    return QString::fromUtf8("代入されるレジスタのデータ幅と代入するレジスタのデータ幅が合致していません。"
                             "再度確認して下さい。");
}

} // namespace registers
