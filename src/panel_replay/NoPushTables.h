#pragma once

#include "script/replay/ReplayAction.h"

#include <QList>

namespace script::replay {

// The No Push replayers' tables, in the order their names are tried, generated from the panels'
// own tables (register rows, temporary registers, transfers, tabs) so that a recorder and its
// replayer spell every name alike.
class NoPushTables
{
public:
    static const QList<ReplayAction>& reg();  // "REG No Push": group "REG_panel_and_Push_0"
    static const QList<ReplayAction>& reg2(); // "REG No Push 2": "REG_panel_and_Push_2"
    static const QList<ReplayAction>& adr();  // "Adr. No Push": "REG_adr_panel_and_Push_0"
    static const QList<ReplayAction>& mcu();  // "MCU No Push": "MCU_panel_and_Push_0"

    // What a value field, byte field or address entry keeps of a replayed byte: the two-hex-digit
    // entry rule ("5" becomes "05"); nullopt where the entry refuses it.
    static std::optional<QString> hexByte(const QString& val1);
};

} // namespace script::replay
