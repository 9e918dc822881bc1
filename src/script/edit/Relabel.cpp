/*
 * Walks the script rows once and writes their indexes into the label table by label number; table
 * rows that no script row names keep the column 2 text they had.
 */
#include "script/edit/Relabel.h"

#include "shared/AppContext.h"
#include "kit/Listbox.h"
#include "ui/main_window/WindowPages.h"
#include "script/TextNumber.h"
#include "script/record/Recorder.h"

#include <cmath>

namespace script::edit {

double leadingNumber(const QString& text)
{
    return TextNumber::value(text);
}

bool carriesLabel(const QString& command, const QString& labelNo)
{
    return !labelNo.isEmpty() && command.compare(QLatin1String("Execute_Binary_script"), Qt::CaseInsensitive) != 0;
}

std::optional<int> labelTableRow(double value, int tableRows)
{
    const double whole = std::trunc(value);
    // The range is tested on the double, before the cast, because converting a double that does
    // not fit an int is undefined. The negated form also turns NaN away. With 8 table rows, 7.9
    // gives row 7 and 8 gives none.
    if (!(whole >= 0 && whole < tableRows))
        return std::nullopt;
    return int(whole);
}

int relabelRows(const kit::Listbox& scriptList, kit::Listbox& labelTable)
{
    const int rows = scriptList.listCount();
    const int tableRows = labelTable.listCount();
    for (int r = 0; r < rows; ++r) {
        const QString labelNo = scriptList.cell(r, record::LabelNo);
        if (!carriesLabel(scriptList.cell(r, record::Command), labelNo))
            continue;
        if (const auto row = labelTableRow(leadingNumber(labelNo), tableRows))
            labelTable.setCell(*row, 2, QString::number(r));
    }
    return rows;
}

void relabel(shared::AppContext& c)
{
    c.m.NEED_RELABEL = 0;
    const auto& area = c.pages->script;
    relabelRows(*area.scriptList, *area.labelTable);
}

} // namespace script::edit
