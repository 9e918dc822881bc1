#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace script::files {

// The text files of the script area: UTF-8, one record a line, every line ended by a line feed,
// fields separated by commas with no quoting. Script files, the binary-script list and binary
// scripts all share it; only what a line holds differs.
class ScriptFileFormat
{
public:
    // The lines of a file, without their line ends. A carriage return before a line feed (a file
    // edited on another system) is dropped; the line feed after the last line starts no further
    // line, and an empty file holds no line at all.
    static QStringList readLines(const QByteArray& bytes);
    // Every line followed by a line feed, and by a carriage return first when the line ends in one,
    // so that readLines gives every line back; no lines give zero bytes.
    static QByteArray writeLines(const QStringList& lines);

    // A row's cells as one record: the texts of `cells` from column 1 on, joined by commas
    // exactly as they stand. Column 0 (the row number shown in the list) is never written.
    static QString recordOf(const QStringList& cells);
    // A line as list cells: the line's position in its file as column 0, then its fields, split at
    // every comma, empty ones included, so field k lands in column k.
    static QStringList cellsOf(int position, const QString& line);

    // The binary-script list line of a row: name and directory, and whatever further fields the
    // row holds, without the empty fields at its end beyond the directory. A name alone is
    // written as "name," so that the line keeps both fields.
    static QString binaryListRecordOf(const QStringList& cells);
};

} // namespace script::files
