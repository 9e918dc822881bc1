#include "script/files/ScriptFileFormat.h"

namespace script::files {

namespace {

const QChar Separator = QLatin1Char(',');

} // namespace

QStringList ScriptFileFormat::readLines(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast(); // the line end of the last line
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

QByteArray ScriptFileFormat::writeLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        // The reader takes a carriage return before the line feed for part of the line end; a line
        // that ends in one of its own gets that one too, so it reads back as it stands.
        if (line.endsWith(QLatin1Char('\r')))
            bytes += '\r';
        bytes += '\n';
    }
    return bytes;
}

QString ScriptFileFormat::recordOf(const QStringList& cells)
{
    return cells.mid(1).join(Separator);
}

QStringList ScriptFileFormat::cellsOf(int position, const QString& line)
{
    return (QString::number(position) + Separator + line).split(Separator, Qt::KeepEmptyParts);
}

QString ScriptFileFormat::binaryListRecordOf(const QStringList& cells)
{
    QStringList fields = cells.mid(1);
    while (fields.size() > 2 && fields.last().isEmpty())
        fields.removeLast();
    while (fields.size() < 2)
        fields.append(QString());
    return fields.join(Separator);
}

} // namespace script::files
