#include "script/files/ScriptFileStore.h"

#include "shared/AppContext.h"
#include "kit/Listbox.h"
#include "script/files/ScriptFileFormat.h"
#include "script/files/ScriptFileTexts.h"
#include "shared/UserMessage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace script::files {

namespace {

// The text goes first into a temporary file beside the target, so a folder that takes no new file
// refuses the save even when the target itself could be written over. The system's reason alone
// ("Permission denied") would send the user to the file's rights instead of the folder's.
QString openFailureReason(const QString& path, const QString& systemReason)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (folder.isDir() && !folder.isWritable())
        return ScriptFileTexts::folderNotWritableReason(QDir::toNativeSeparators(folder.filePath()));
    return systemReason;
}

} // namespace

void ScriptFileStore::tell(shared::AppContext& c, const QString& text)
{
    shared::showMessage(c, text);
}

QStringList ScriptFileStore::records(const kit::Listbox& list, QString (*recordOf)(const QStringList&))
{
    QStringList lines;
    const int columns = list.columnCount();
    for (int r = 0; r < list.listCount(); ++r) {
        QStringList cells;
        for (int col = 0; col < columns; ++col)
            cells << list.cell(r, col);
        lines << recordOf(cells);
    }
    return lines;
}

bool ScriptFileStore::readAll(const QString& path, QByteArray* bytes, QString* error)
{
    // Only a plain file has an end to read to: opening a FIFO waits for a writer that may never
    // come, and a device may never end.
    const QFileInfo info(path);
    if (!info.isFile()) {
        *error = info.exists() ? ScriptFileTexts::notPlainFileReason() : ScriptFileTexts::noSuchFileReason();
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return false;
    }
    *bytes = std::move(data);
    return true;
}

bool ScriptFileStore::writeAll(const QString& path, const QByteArray& bytes, QString* error)
{
    // Unbuffered, so that a failing write is seen here and not in the flush inside commit(), which
    // would put a cut-off file in the target's place. A short write carries no reason; the write
    // of the rest that follows it fails with one (a full disk, a file too large).
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = openFailureReason(path, file.errorString());
        return false;
    }
    bool written = true;
    for (qint64 done = 0; written && done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        written = n > 0;
        done += n;
    }
    if (!written || !file.commit()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

std::optional<QStringList> ScriptFileStore::readLines(shared::AppContext& c, const QString& path)
{
    QByteArray bytes;
    QString error;
    if (!readAll(path, &bytes, &error)) {
        tell(c, ScriptFileTexts::readFailedMessage(path, error));
        return std::nullopt;
    }
    return ScriptFileFormat::readLines(bytes);
}

bool ScriptFileStore::writeLines(shared::AppContext& c, const QString& path, const QStringList& lines,
                                 const QString& afterFailure)
{
    QString error;
    if (writeAll(path, ScriptFileFormat::writeLines(lines), &error))
        return true;
    QString text = ScriptFileTexts::writeFailedMessage(path, error);
    if (!afterFailure.isEmpty())
        text += ScriptFileTexts::cr() + afterFailure;
    tell(c, text);
    return false;
}

} // namespace script::files
