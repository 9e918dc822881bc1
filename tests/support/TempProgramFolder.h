#pragma once

#include "platform/ProgramFolder.h"

#include <QByteArray>
#include <QTemporaryDir>

namespace testsupport {

// A program folder of its own for each test, removed afterwards.
class TempProgramFolder : public platform::ProgramFolder
{
public:
    TempProgramFolder();

    bool isValid() const { return dir_.isValid(); }
    // The temporary folder itself, even after setPath() pointed the program elsewhere.
    QString tempPath() const { return dir_.path(); }

    // Writes (or overwrites) a file below path(), making folders as needed; returns its full path,
    // or an empty string when it could not be written.
    QString writeFile(const QString& relative, const QByteArray& contents) const;
    QByteArray readFile(const QString& relative) const;
    bool exists(const QString& relative) const;

    QString path() const override { return path_; }
    void setPath(const QString& path) override { path_ = path; }

private:
    QTemporaryDir dir_;
    QString path_;
};

} // namespace testsupport
