#pragma once

#include <QString>

namespace script::files {

// Messages of the script files, the loaders and the binary scripts, as the user knows them.
// Lines of a message are joined with character 13; a name taken from a cell or a file is quoted
// through MessageQuote.
class ScriptFileTexts
{
public:
    // Script menu
    static QString saveEmptyListMessage();
    static QString removeAllMessage();
    static QString notRemovedLine();
    // Loading
    static QString selectOneRowMessage();
    static QString loadCancelledMessage();
    static QString loadedMessage();
    // A load refused for the line `lineNumber` (counted from 1, as an editor counts the file's
    // lines), which holds `fields` fields where a script row takes `maxFields` at most.
    static QString tooManyFieldsMessage(int lineNumber, qsizetype fields, int maxFields);
    // Bar-code loader
    static QString codeNotRecognisedMessage();
    static QString codeUnusableMessage();
    static QString codeFileMissingMessage();
    static QString busyMessage();
    // Binary scripts
    static QString listFileMissingMessage();
    static QString chosenFileMissingMessage();
    static QString binaryScriptMissingMessage(const QString& name);
    static QString binaryScriptAddedMessage(const QString& name);
    static QString binaryNameUnusableMessage(const QString& name);
    // Any file
    static QString readFailedMessage(const QString& path, const QString& reason);
    static QString writeFailedMessage(const QString& path, const QString& reason);
    // Reasons for a file that is not there to be read, in the system's own words where it has them.
    static QString noSuchFileReason();
    static QString notPlainFileReason();
    // The reason for a save refused by the folder that would hold the file, named in it.
    static QString folderNotWritableReason(const QString& folder);

    static QString cr() { return QString(QChar(13)); }
};

} // namespace script::files
