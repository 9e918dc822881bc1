#include "script/files/ScriptFilePaths.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace script::files {

QString ScriptFilePaths::programFolder(const platform::ProgramFolder* folder)
{
    if (!folder || folder->path().isEmpty())
        return {};
    const QString markerPath = QDir::cleanPath(QFileInfo(QDir(folder->path()), marker()).absoluteFilePath());
    return markerPath.chopped(marker().size());
}

QString ScriptFilePaths::resolve(const platform::ProgramFolder* folder, const QString& relative)
{
    const QString base = programFolder(folder);
    if (base.isEmpty())
        return {};
    const QString path = base + relative;
    return QFileInfo(path).dir().exists() ? path : QString();
}

} // namespace script::files
