#include "script/files/ScriptFileLoader.h"

#include "shared/AppContext.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "platform/Dialogs.h"
#include "ui/main_window/WindowPages.h"
#include "script/edit/LineEditorRows.h"
#include "script/edit/Relabel.h"
#include "script/files/ScriptFileFormat.h"
#include "script/ScriptMenuRows.h"
#include "script/files/ScriptFileStore.h"
#include "script/files/ScriptFileTexts.h"
#include "script/record/Recorder.h"

#include <cmath>
#include <vector>

namespace script::files {

namespace {

quint16 wrap16(double value)
{
    double r = std::fmod(std::trunc(value), 65536.0);
    if (r < 0)
        r += 65536.0;
    return quint16(r);
}

} // namespace

quint16 ScriptFileLoader::offsetAfterLoad(quint16 offset, quint16 highestLabel)
{
    return quint16((int(offset) + int(highestLabel) + 2) & 0xFFFE);
}

quint16 ScriptFileLoader::shiftedLabel(double value, quint16 offset)
{
    return wrap16(value + offset);
}

int ScriptFileLoader::firstOverlongLine(const QStringList& lines)
{
    for (int n = 0; n < lines.size(); ++n)
        if (lines[n].count(QLatin1Char(',')) >= MaxFields)
            return n;
    return -1;
}

std::optional<QStringList> ScriptFileLoader::readScript(shared::AppContext& c, const QString& path)
{
    auto lines = ScriptFileStore::readLines(c, path);
    if (!lines)
        return std::nullopt;
    if (const int n = firstOverlongLine(*lines); n >= 0) {
        const qsizetype fields = lines->at(n).count(QLatin1Char(',')) + 1;
        ScriptFileStore::tell(c, ScriptFileTexts::tooManyFieldsMessage(n + 1, fields, MaxFields));
        return std::nullopt;
    }
    return lines;
}

void ScriptFileLoader::loadChosenFile(shared::AppContext& c)
{
    auto& list = *c.pages->script.scriptList;
    // The insertion point is the row clicked last, whatever else is selected; the one selected
    // row is the user's sign that it is the row meant.
    if (list.listCount() > 0 && list.selCount() != 1) {
        ScriptFileStore::tell(c, ScriptFileTexts::selectOneRowMessage());
        return;
    }
    const QString path = c.services.dialogs
                             ? c.services.dialogs->openFile(QString(), QStringLiteral("text/plain"))
                             : QString();
    if (path.isEmpty()) {
        ScriptFileStore::tell(c, ScriptFileTexts::loadCancelledMessage());
        return;
    }
    // The whole file is read before the list changes: a file that cannot be read adds nothing, and
    // the user learns why (a name typed into the dialog that names nothing, a FIFO, a folder).
    if (const auto lines = readScript(c, path))
        insertLines(c, *lines);
}

void ScriptFileLoader::insertLines(shared::AppContext& c, const QStringList& lines)
{
    auto& list = *c.pages->script.scriptList;
    auto& table = *c.pages->script.labelTable;
    auto& m = c.m;
    // Columns a wide file added before are nobody's once their rows are gone.
    if (list.listCount() == 0)
        list.setColumnCount(list.designColumnCount());
    // The rows are made whole first and go into the list as one block: a row at a time would have
    // the list select and lay itself out again for every line of the file.
    std::vector<QStringList> rows;
    rows.reserve(size_t(lines.size()));
    qsizetype columns = list.columnCount();
    bool labelled = false;
    for (int n = 0; n < lines.size(); ++n) {
        QStringList& cells = rows.emplace_back(ScriptFileFormat::cellsOf(n, lines[n]));
        columns = qMax(columns, cells.size());

        const QString labelNo = cells.value(record::LabelNo);
        if (!edit::carriesLabel(cells.value(record::Command), labelNo))
            continue;
        labelled = true;
        const double value = edit::leadingNumber(labelNo);
        m.Label_No_pointer = shiftedLabel(value, m.Offset_Label_No);
        if (const auto tableRow = edit::labelTableRow(m.Label_No_pointer, table.listCount()))
            table.setCell(*tableRow, 0, QString::number(m.Label_No_pointer));
        if (m.Max_Label_No < value)
            m.Max_Label_No = wrap16(value);
        cells[record::LabelNo] = QString::number(m.Label_No_pointer);
    }
    if (list.columnCount() < columns)
        list.setColumnCount(int(columns));
    // Every row goes after the current one, where recording puts its rows, and ends selected with
    // the others. The last one is the current row: the selected line, which the line editor shows.
    const bool added = !rows.empty();
    if (added) {
        const int first = record::Recorder::insertionRow(list, m.Selected_Line);
        m.Selected_Line = first + int(rows.size()) - 1;
        list.insertSelectedRows(first, std::move(rows));
    }
    if (labelled)
        m.Offset_Label_No = offsetAfterLoad(m.Offset_Label_No, m.Max_Label_No);
    m.Max_Label_No = 0;

    edit::relabelRows(list, table);
    if (added)
        edit::LineEditorRows::load(c, m.Selected_Line);
    ScriptFileStore::tell(c, ScriptFileTexts::loadedMessage());
    c.pages->script.scriptMenu->setListIndex(ScriptMenuRows::Separator);
}

} // namespace script::files
