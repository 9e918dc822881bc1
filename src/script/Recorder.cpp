#include "script/Recorder.h"

#include "app/AppContext.h"
#include "kit/Listbox.h"
#include "platform/TickClock.h"

namespace script {

int Recorder::record(app::AppContext& c, const RecordedRow& row)
{
    auto& list = c.get<kit::Listbox>("Listbox1");
    auto& m = c.m;
    const int count = list.listCount();
    if (count == 0) {
        list.addRow(QString());
        m.Selected_Line = 0;
    } else if (m.Selected_Line + 1 >= count) {
        // Also a selection that points past the end (a stale index) appends.
        list.addRow(QString());
        m.Selected_Line = list.listCount() - 1;
    } else {
        const int at = qMax(0, m.Selected_Line + 1);
        list.insertRow(at, QString());
        m.Selected_Line = at;
    }
    const int r = m.Selected_Line;
    list.setListIndex(r);
    const qint64 now = c.services.clock ? c.services.clock->ticks() : 0;
    list.setCell(r, ExeNo, QStringLiteral("*"));
    list.setCell(r, Break, QStringLiteral("OFF"));
    list.setCell(r, Command, row.command);
    list.setCell(r, Compare, row.compare);
    list.setCell(r, Val1, row.val1);
    list.setCell(r, Ticks, QString::number(qint64(double(now) - m.Temp_TICK_Time)));
    list.setCell(r, Rdat, QString());
    list.setCell(r, Result, QString());
    list.setCell(r, LabelName, QString());
    list.setCell(r, LabelNo, QString());
    list.setCell(r, ComGrNo, row.group);
    return r;
}

} // namespace script
