#include "script/Recorder.h"

#include "app/AppContext.h"
#include "kit/Listbox.h"
#include "platform/TickClock.h"

namespace script {

int Recorder::insertionPoint(int count, int selected)
{
    // A selection left past the end (rows below it were removed) or before the start must not
    // put a cell outside the list: such a row goes to the end, or to the top.
    if (count <= 0 || selected >= count - 1)
        return qMax(0, count);
    return qMax(0, selected + 1);
}

int Recorder::record(app::AppContext& c, const RecordedRow& row)
{
    auto& list = c.get<kit::Listbox>("Listbox1");
    auto& m = c.m;
    const int count = list.listCount();
    const int r = insertionPoint(count, m.Selected_Line);
    if (r >= count)
        list.addRow(QString());
    else
        list.insertRow(r, QString());
    m.Selected_Line = r;
    list.setListIndex(r);

    list.setCell(r, ExeNo, QStringLiteral("*"));
    list.setCell(r, Break, QStringLiteral("OFF"));
    list.setCell(r, Command, row.command);
    list.setCell(r, Compare, row.compare);
    list.setCell(r, Val1, row.val1);
    // Both are whole tick counts, so the difference is written as a whole number.
    list.setCell(r, Ticks, row.ticks ? QString::number(qint64(double(now(c)) - m.Temp_TICK_Time)) : QString());
    list.setCell(r, ComGrNo, row.group);
    list.setCell(r, BitWidth, row.bitWidth);
    return r;
}

bool Recorder::isOn(const app::AppContext& c) { return c.m.RECORD_AUTO_PLAY == 1; }

qint64 Recorder::now(const app::AppContext& c) { return c.services.clock ? c.services.clock->ticks() : 0; }

void Recorder::tickMark(app::AppContext& c) { c.m.Temp_TICK_Time = double(now(c)); }

} // namespace script
