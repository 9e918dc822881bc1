#include "platform/FixedProgramFolder.h"

#include <QCoreApplication>

namespace platform {

FixedProgramFolder::FixedProgramFolder() : path_(QCoreApplication::applicationDirPath()) {}

FixedProgramFolder::FixedProgramFolder(QString path) : path_(std::move(path)) {}

QString FixedProgramFolder::path() const
{
    return path_;
}

void FixedProgramFolder::setPath(const QString& path)
{
    path_ = path;
}

} // namespace platform
