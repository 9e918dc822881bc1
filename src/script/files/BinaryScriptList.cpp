#include "script/files/BinaryScriptList.h"

#include "shared/AppContext.h"
#include "kit/Listbox.h"
#include "platform/Dialogs.h"
#include "ui/main_window/WindowPages.h"
#include "script/files/ScriptFileFormat.h"
#include "script/files/ScriptFilePaths.h"
#include "script/files/ScriptFileStore.h"
#include "script/files/ScriptFileTexts.h"
#include "script/PlayRunning.h"

#include <QFileInfo>

namespace script::files {

namespace {

kit::Listbox& binaryList(shared::AppContext& c)
{
    return *c.pages->script.binaryList;
}

void selectFirstRow(shared::AppContext& c)
{
    auto& list = binaryList(c);
    if (list.listCount() > 0)
        list.setListIndex(0);
}

} // namespace

bool BinaryScriptList::isUsableName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1String("..")) &&
           !name.contains(QLatin1Char(','));
}

bool BinaryScriptList::fillList(shared::AppContext& c, kit::Listbox& list, const QString& path)
{
    const auto lines = ScriptFileStore::readLines(c, path);
    if (!lines)
        return false;
    fillRows(list, *lines);
    return true;
}

void BinaryScriptList::fillRows(kit::Listbox& list, const QStringList& lines)
{
    list.deleteAllRows();
    for (int k = 0; k < lines.size(); ++k) {
        const QStringList cells = ScriptFileFormat::cellsOf(k, lines.at(k));
        if (list.columnCount() < cells.size())
            list.setColumnCount(int(cells.size()));
        list.addRow(cells);
    }
}

void BinaryScriptList::loadList(shared::AppContext& c)
{
    const QString path = ScriptFilePaths::resolve(c.services.folder, ScriptFilePaths::binaryFolder() +
                                                                         ScriptFilePaths::binaryListFile());
    if (!path.isEmpty()) {
        if (!QFileInfo(path).isFile())
            ScriptFileStore::tell(c, ScriptFileTexts::listFileMissingMessage());
        else
            fillList(c, binaryList(c), path);
    }
    selectFirstRow(c);
}

void BinaryScriptList::saveList(shared::AppContext& c)
{
    const QString path = c.services.dialogs
                             ? c.services.dialogs->saveFile(QString(), ScriptFilePaths::binaryListFile())
                             : QString();
    if (path.isEmpty())
        return;
    ScriptFileStore::writeLines(
        c, path, ScriptFileStore::records(binaryList(c), &ScriptFileFormat::binaryListRecordOf));
}

void BinaryScriptList::addCode(shared::AppContext& c)
{
    const QString path = c.services.dialogs
                             ? c.services.dialogs->openFile(QString(), QStringLiteral("text/plain"))
                             : QString();
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty()) {
        ScriptFileStore::tell(c, ScriptFileTexts::chosenFileMissingMessage());
    } else if (!isUsableName(name)) {
        ScriptFileStore::tell(c, ScriptFileTexts::binaryNameUnusableMessage(name));
    } else {
        binaryList(c).addRow(QStringList{QString(), name});
        ScriptFileStore::tell(c, ScriptFileTexts::binaryScriptAddedMessage(name));
    }
    selectFirstRow(c);
}

bool BinaryScriptList::clickRow(shared::AppContext& c, int row)
{
    if (PlayRunning::refused(c))
        return true;
    c.m.Selected_Line_script = row;
    showBinaryScript(c, binaryList(c).cell(row, 1));
    return false;
}

void BinaryScriptList::guard(shared::AppContext& c)
{
    binaryList(c).setKeyMoveGuard([&c] { return !PlayRunning::refused(c); });
}

bool BinaryScriptList::showBinaryScript(shared::AppContext& c, const QString& name)
{
    // An empty name (an empty line of the list file) names no binary script.
    if (name.isEmpty())
        return false;
    if (!isUsableName(name)) {
        ScriptFileStore::tell(c, ScriptFileTexts::binaryNameUnusableMessage(name));
        return false;
    }
    const QString path = ScriptFilePaths::resolve(c.services.folder, ScriptFilePaths::binaryFolder() + name);
    if (path.isEmpty())
        return false;
    if (!QFileInfo(path).isFile()) {
        ScriptFileStore::tell(c, ScriptFileTexts::binaryScriptMissingMessage(name));
        return false;
    }
    return fillList(c, *c.pages->script.binaryCode, path);
}

} // namespace script::files
