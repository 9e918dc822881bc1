#pragma once

#include <QString>

namespace shared {
struct AppContext;
}

namespace transport {

// The packet log (PacketArea::log): every request sent and every chunk received, in hex, each
// followed by a blank. A line that never stops talking must not fill the memory, so past Limit
// characters the log keeps only its latest part, whole entries behind a mark where it was cut.
class PacketLog
{
public:
    // Within the most a text field holds (32,767 characters): past that the field would drop
    // the newest entries, not the oldest.
    static constexpr qsizetype Limit = 32000;
    // What is left once cut: room to grow again before the next cut, so cutting stays rare.
    static constexpr qsizetype KeptAfterCut = Limit * 3 / 4;
    static QString cutMark();

    // The log with `entry` appended, cut to its latest part if it would pass Limit.
    static QString appended(const QString& log, const QString& entry);
    static void append(shared::AppContext& context, const QString& entry);
    // "Auto CLR log": while it is ticked the log is emptied before each request, so it shows the
    // latest request and what came back for it.
    static void clearBeforeRequest(shared::AppContext& context);
};

} // namespace transport
