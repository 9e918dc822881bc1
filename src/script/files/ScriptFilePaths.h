#pragma once

#include <QString>

namespace platform {
class ProgramFolder;
}

namespace script::files {

// Where the script area's files live: below the program folder, the folder that holds the marker
// file "make_flash_Mac.bat".
class ScriptFilePaths
{
public:
    static QString marker() { return QStringLiteral("make_flash_Mac.bat"); }
    static QString binaryFolder() { return QStringLiteral("Bin_Scripts/"); }
    static QString scriptFolder() { return QStringLiteral("Scripts/"); }
    static QString binaryListFile() { return QStringLiteral("Tindral.scp"); }

    // The marker's absolute path without the marker's name: the program folder, ending in "/".
    // Empty when there is no program folder at all.
    static QString programFolder(const platform::ProgramFolder* folder);
    // The program folder followed by `relative`, or empty when that cannot name a file: no program
    // folder, or no folder to hold the file (a missing "Bin_Scripts/", say).
    static QString resolve(const platform::ProgramFolder* folder, const QString& relative);
};

} // namespace script::files
