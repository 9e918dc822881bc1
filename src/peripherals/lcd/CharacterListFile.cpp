#include "peripherals/lcd/CharacterListFile.h"

#include <QIODevice>
#include <QTextStream>

namespace peripherals::lcd {

QList<QStringList> CharacterListFile::read(QIODevice& device)
{
    QTextStream in(&device);
    in.setEncoding(QStringConverter::Utf8);
    QList<QStringList> rows;
    int k = 0;
    do {
        const QString line = in.readLine();
        rows.append((QString::number(k) + QLatin1Char(',') + line).split(QLatin1Char(',')));
        ++k;
    } while (!in.atEnd());
    return rows;
}

} // namespace peripherals::lcd
