/*
 * Replays the gpio writes in the command lines to find the last level of each pin, then lists the
 * slaves whose pin ended at 0, in slave table order.
 */
#include "support/SelectedSlaves.h"

#include "mcu/SlaveTable.h"

#include <QMap>

namespace testsupport {

QList<int> selectedSlaves(const QStringList& commandLines)
{
    QMap<int, int> levels;
    for (const QString& line : commandLines) {
        for (const QString& call : line.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList words = call.split(QLatin1Char(' '));
            if (words.size() == 5 && words[0] == QLatin1String("gpio") && words[1] == QLatin1String("-g") &&
                words[2] == QLatin1String("write"))
                levels[words[3].toInt()] = words[4].toInt();
        }
    }
    QList<int> low;
    for (const mcu::Slave& s : mcu::SlaveTable::slaves())
        if (levels.value(s.pin, 1) == 0)
            low.append(s.number);
    return low;
}

} // namespace testsupport
