#include "script/record/Recorder.h"

#include "ui/main_window/WindowPages.h"
#include "shared/AppContext.h"
#include "kit/Listbox.h"
#include "platform/TickClock.h"
#include "script/record/ScriptFrame.h"

namespace script::record {

namespace {

// Both are whole tick counts, so the difference is written as a whole number.
QString ticksSinceMark(const shared::AppContext& c)
{
    return QString::number(qint64(double(Recorder::now(c)) - c.m.Temp_TICK_Time));
}

} // namespace

int Recorder::insertionPoint(int count, int selected)
{
    // A selection left past the end (rows below it were removed) or before the start must not
    // put a cell outside the list: such a row goes to the end, or to the top.
    if (count <= 0 || selected >= count - 1)
        return qMax(0, count);
    return qMax(0, selected + 1);
}

int Recorder::insertionRow(const kit::Listbox& list, int selected)
{
    const int count = list.listCount();
    const int r = insertionPoint(count, selected);
    // A framed script ends at its End_of_script row: a row after it would play after the panels are
    // given back, and the next play would wrap a second pair around the script.
    return r == count && ScriptFrame::framed(list) ? count - 1 : r;
}

int Recorder::record(shared::AppContext& c, const RecordedRow& row)
{
    auto& list = *c.pages->script.scriptList;
    auto& m = c.m;
    const int count = list.listCount();
    const int r = insertionRow(list, m.Selected_Line);
    if (r >= count)
        list.addRow(QString());
    else
        list.insertRow(r, QString());
    m.Selected_Line = r;
    // Rows the user selected before stay selected.
    list.setSelected(r, true);

    list.setCell(r, ExeNo, QStringLiteral("*"));
    list.setCell(r, Break, QStringLiteral("OFF"));
    list.setCell(r, Command, row.command);
    list.setCell(r, Compare, row.compare);
    list.setCell(r, Val1, row.val1);
    list.setCell(r, Ticks, row.ticks ? ticksSinceMark(c) : QString());
    list.setCell(r, ComGrNo, row.group);
    list.setCell(r, BitWidth, row.bitWidth);
    // The row the list now shows selected is the one the line editor shows and writes.
    c.asked.showRecordedRow(c, r);
    return r;
}

int Recorder::append(shared::AppContext& c, const QString& command, const QString& val1)
{
    auto& list = *c.pages->script.scriptList;
    const int count = list.listCount();
    // A framed script keeps its End_of_script last, so the row goes in just before it.
    const int r = ScriptFrame::framed(list) ? count - 1 : count;
    QStringList cells(12);
    cells[ExeNo] = QString::number(r + 1);
    cells[Break] = QStringLiteral("OFF");
    cells[Command] = command;
    cells[Compare] = c.m.COMP_MODE;
    cells[Val1] = val1;
    cells[Ticks] = ticksSinceMark(c);
    cells[LabelName] = QStringLiteral("7100");
    list.insertRow(r, cells);
    // The list's selection moves down with the rows below the new one; so does the selected line.
    if (r < count && c.m.Selected_Line >= r)
        ++c.m.Selected_Line;
    return r;
}

bool Recorder::isOn(const shared::AppContext& c)
{
    return c.m.RECORD_AUTO_PLAY == 1;
}

qint64 Recorder::now(const shared::AppContext& c)
{
    return c.services.clock ? c.services.clock->ticks() : 0;
}

void Recorder::tickMark(shared::AppContext& c)
{
    c.m.Temp_TICK_Time = double(now(c));
}

} // namespace script::record
