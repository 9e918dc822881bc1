#include "script/edit/CommandInserterRows.h"

#include "kit/Listbox.h"
#include "script/edit/Relabel.h"
#include "script/record/Recorder.h"

#include <cmath>
#include <algorithm>

namespace script::edit {

void CommandInserterRows::write(kit::Listbox& list, int row, const Cells& cells)
{
    list.setCell(row, record::ExeNo, QStringLiteral("*"));
    list.setCell(row, record::Break, QStringLiteral("OFF"));
    list.setCell(row, record::Command, cells.command);
    list.setCell(row, record::Compare, QStringLiteral("XX"));
    list.setCell(row, record::Val1, cells.code);
    list.setCell(row, record::Ticks, cells.ticks);
    list.setCell(row, record::Rdat, QString());
    list.setCell(row, record::Result, QString());
    list.setCell(row, record::LabelName, cells.labelName);
    list.setCell(row, record::LabelNo, cells.labelNo);
    list.setCell(row, record::ComGrNo, cells.group);
}

int CommandInserterRows::insertAfter(kit::Listbox& list, int after)
{
    const int count = list.listCount();
    const int row = record::Recorder::insertionRow(list, after);
    if (row >= count)
        list.addRow(QString());
    else
        list.insertRow(row, QString());
    return row;
}

bool CommandInserterRows::pairFits(int opening, int tableRows)
{
    return opening >= 0 && opening + 1 <= LastLabel && opening + 1 < tableRows;
}

int CommandInserterRows::partnerLabel(int label)
{
    return label % 2 == 0 ? label + 1 : label - 1;
}

std::optional<int> CommandInserterRows::labelOf(const kit::Listbox& list, int row, int tableRows)
{
    const QString labelNo = list.cell(row, record::LabelNo);
    if (!carriesLabel(list.cell(row, record::Command), labelNo))
        return std::nullopt;
    return labelTableRow(leadingNumber(labelNo), tableRows);
}

std::optional<int> CommandInserterRows::partnerRow(const kit::Listbox& list, const kit::Listbox& labelTable,
                                                   int row)
{
    const int tableRows = labelTable.listCount();
    const auto label = labelOf(list, row, tableRows);
    if (!label)
        return std::nullopt;
    const int partner = partnerLabel(*label);
    if (partner < 0 || partner >= tableRows)
        return std::nullopt;
    const QString where = labelTable.cell(partner, 2);
    if (where.isEmpty())
        return std::nullopt;
    // The table can still name a row that has gone, or one that now carries another label.
    const double at = std::trunc(leadingNumber(where));
    if (!(at >= 0 && at < list.listCount()) || int(at) == row)
        return std::nullopt;
    if (labelOf(list, int(at), tableRows) != partner)
        return std::nullopt;
    return int(at);
}

std::optional<int> CommandInserterRows::removeCommand(kit::Listbox& list, kit::Listbox& labelTable, int row)
{
    // The last row stays: it is usually the End_of_script row that every play needs last.
    if (row < 0 || row >= list.listCount() - 1)
        return std::nullopt;
    relabelRows(list, labelTable);
    const auto partner = partnerRow(list, labelTable, row);
    if (!partner) {
        list.removeRow(row);
        return row;
    }
    // The higher row first, so that the lower index still names its row.
    list.removeRow(std::max(row, *partner));
    list.removeRow(std::min(row, *partner));
    return *partner < row ? row - 1 : row;
}

} // namespace script::edit
