#pragma once

#include <QString>

namespace platform {

// The folder that holds the program's data files (binary-script list, LCD character list,
// programmer command files, scripts).
class ProgramFolder
{
public:
    virtual ~ProgramFolder() = default;
    virtual QString path() const = 0;
    virtual void setPath(const QString& path) = 0;
    QString filePath(const QString& relative) const { return path() + QLatin1Char('/') + relative; }
};

} // namespace platform
