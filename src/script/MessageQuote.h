#pragma once

#include <QString>

namespace script {

// A cell's or a file's text as a message quotes it. A message box lays out all it is given before
// it opens, and a cell may hold megabytes: a long text is cut after its first MaxLength characters
// and marked as cut with "…", enough to find the row or the file by. A short text stays as it is.
class MessageQuote
{
public:
    static constexpr qsizetype MaxLength = 200;
    static QString of(const QString& text);
};

} // namespace script
