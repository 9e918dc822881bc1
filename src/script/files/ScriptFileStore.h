#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace shared {
struct AppContext;
}
namespace kit {
class Listbox;
}

namespace script::files {

// Reading and writing the script area's text files. A file is written beside its target under a
// temporary name and takes the target's place only once it is complete, so a failed save leaves
// the old file as it was. Failures are told to the user here; callers only learn whether it worked.
class ScriptFileStore
{
public:
    // The file's lines (ScriptFileFormat::readLines), or nothing after telling the user why not.
    static std::optional<QStringList> readLines(shared::AppContext& c, const QString& path);
    // Writes the lines (ScriptFileFormat::writeLines); false after telling the user why not, with
    // `afterFailure` as the message's last line when it is not empty.
    static bool writeLines(shared::AppContext& c, const QString& path, const QStringList& lines,
                           const QString& afterFailure = QString());

    // One record for each row of the list, in list order, made by `recordOf` from the row's cells
    // of every column, the empty ones at its end included.
    static QStringList records(const kit::Listbox& list, QString (*recordOf)(const QStringList&));

    // A modal message, when there is anyone to show it to.
    static void tell(shared::AppContext& c, const QString& text);

    // The same without a word to the user.
    static bool readAll(const QString& path, QByteArray* bytes, QString* error);
    static bool writeAll(const QString& path, const QByteArray& bytes, QString* error);
};

} // namespace script::files
