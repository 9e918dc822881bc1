#include "transport/PacketLog.h"

#include "shared/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/TextField.h"
#include "transport/PacketArea.h"

namespace transport {

QString PacketLog::cutMark() { return QStringLiteral("... "); }

QString PacketLog::appended(const QString& log, const QString& entry)
{
    QString whole = log + entry;
    if (whole.size() <= Limit)
        return whole;
    // Cut just after a blank, so the first entry kept is a whole one.
    const qsizetype tail = qMin(KeptAfterCut, Limit - cutMark().size());
    qsizetype from = whole.size() - tail;
    const qsizetype blank = whole.indexOf(QLatin1Char(' '), from - 1);
    if (blank >= 0 && blank + 1 < whole.size())
        from = blank + 1;
    return cutMark() + whole.mid(from);
}

void PacketLog::append(shared::AppContext& c, const QString& entry)
{
    auto& log = *c.packetArea().log;
    // The log is read at its latest end, cut or not.
    if (log.text().size() + entry.size() <= Limit)
        log.appendText(entry);
    else
        log.setText(appended(log.text(), entry), kit::TextField::ShowFrom::End);
}

void PacketLog::clearBeforeRequest(shared::AppContext& c)
{
    if (c.packetArea().autoClearLog->value())
        c.packetArea().log->setText(QString());
}

} // namespace transport
