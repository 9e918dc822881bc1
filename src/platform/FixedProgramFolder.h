#pragma once

#include "platform/ProgramFolder.h"

namespace platform {

// The program folder as a plain path; by default the folder of the executable, where the data
// files are installed beside it.
class FixedProgramFolder : public ProgramFolder
{
public:
    FixedProgramFolder();
    explicit FixedProgramFolder(QString path);

    QString path() const override;
    void setPath(const QString& path) override;

private:
    QString path_;
};

} // namespace platform
