#pragma once

#include <QStringList>

namespace testsupport {

// A script row as a panel recorder writes it, all twelve cells: Exe.No. .. Bit Width.
inline QStringList recordedRow(const QString& command, const QString& val1, const QString& ticks,
                               const QString& group, const QString& bitWidth = QString())
{
    return {QStringLiteral("*"),
            QStringLiteral("OFF"),
            command,
            QStringLiteral("XX"),
            val1,
            ticks,
            QString(),
            QString(),
            QString(),
            QString(),
            group,
            bitWidth};
}

} // namespace testsupport
