/*
 * Builds the two framing rows and puts them around the script list, taking their labels from
 * Offset_Label_No. addFraming does not test isFramed itself, so calling it on a framed script adds
 * a second pair. The new top row shifts the others down by one, which is why NEED_RELABEL is set
 * for relabel() to clear.
 */
#include "script/edit/ScriptLabels.h"

#include "shared/AppContext.h"
#include "kit/Listbox.h"
#include "ui/main_window/WindowPages.h"
#include "script/edit/Relabel.h"
#include "script/record/Recorder.h"

namespace script::edit {

namespace {

constexpr int LabelNumberColumn = 0;

QStringList framingRow(const char* command, const QString& val1, int label)
{
    QStringList cells(12);
    cells[record::ExeNo] = QStringLiteral("*");
    cells[record::Break] = QStringLiteral("OFF");
    cells[record::Command] = QLatin1String(command);
    cells[record::Compare] = QStringLiteral("XX");
    cells[record::Val1] = val1;
    cells[record::LabelNo] = QString::number(label);
    cells[record::ComGrNo] = QStringLiteral("PLAY_panel_and_Push_0");
    return cells;
}

} // namespace

QStringList ScriptLabels::startRow(int label) { return framingRow(StartCommand, QStringLiteral("100"), label); }

QStringList ScriptLabels::endRow(int label) { return framingRow(EndCommand, QString(), label); }

bool ScriptLabels::isFramed(const shared::AppContext& c)
{
    return record::ScriptFrame::framed(*c.pages->script.scriptList);
}

void ScriptLabels::addFraming(shared::AppContext& c)
{
    auto& list = *c.pages->script.scriptList;
    auto& labels = *c.pages->script.labelTable;
    const int label = c.m.Offset_Label_No;
    // The selected line goes down with its row, as the list's current row does.
    if (c.m.Selected_Line >= 0 && c.m.Selected_Line < list.listCount())
        ++c.m.Selected_Line;
    // Inserting comes after the selection test, which needs the old row count: with 5 rows, a
    // selection of 5 names no row and must stay 5.
    list.insertRow(0, startRow(label));
    list.addRow(endRow(label + 1));
    // Label numbers index the table directly; a number it has no row for is written nowhere.
    for (int l : {label, label + 1})
        if (const auto row = labelTableRow(l, labels.listCount()))
            labels.setCell(*row, LabelNumberColumn, QString::number(l));
    // Steps of two keep the start label's parity, on which LineEditorRules::partnerLabel relies:
    // 10 and 11 are used, 12 is next.
    c.m.Offset_Label_No = quint16(c.m.Offset_Label_No + 2);
    c.m.NEED_RELABEL = 1;
}

} // namespace script::edit
