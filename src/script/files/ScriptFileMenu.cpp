#include "script/files/ScriptFileMenu.h"

#include "shared/AppContext.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/ProgressBar.h"
#include "platform/Dialogs.h"
#include "ui/main_window/WindowPages.h"
#include "script/PlayRunning.h"
#include "script/edit/Relabel.h"
#include "script/edit/ScriptLabels.h"
#include "script/files/ScriptFileFormat.h"
#include "script/files/ScriptFileStore.h"
#include "script/files/ScriptFileTexts.h"
#include "script/record/Recorder.h"

namespace script::files {

namespace {

enum MenuRow { RelabelRow = 2, SaveRow = 4, RemoveAllRow = 10 };

QString suggestedName() { return QStringLiteral("auto_play.txt"); }

} // namespace

void ScriptFileMenu::choose(shared::AppContext& c)
{
    auto& menu = *c.pages->script.scriptMenu;
    switch (menu.listIndex()) {
    case RelabelRow:
        edit::relabel(c);
        break;
    case SaveRow:
        if (c.pages->script.scriptList->listCount() == 0)
            ScriptFileStore::tell(c, ScriptFileTexts::saveEmptyListMessage());
        else
            save(c);
        break;
    case RemoveAllRow:
        // The list empties under a running play, which then counts its passes out over no rows.
        if (!PlayRunning::refused(c))
            removeAll(c);
        break;
    default:
        break;
    }
    // Back to rest; this runs the handler once more with row 0, which does only this.
    menu.setListIndex(0);
}

QStringList ScriptFileMenu::fileLines(const kit::Listbox& scriptList)
{
    return ScriptFileStore::records(scriptList, &ScriptFileFormat::recordOf);
}

ScriptFileMenu::Saved ScriptFileMenu::saveToChosenFile(shared::AppContext& c, const QString& afterFailure)
{
    const QString path = c.services.dialogs ? c.services.dialogs->saveFile(QString(), suggestedName()) : QString();
    if (path.isEmpty())
        return Saved::Cancelled;
    return ScriptFileStore::writeLines(c, path, fileLines(*c.pages->script.scriptList), afterFailure)
               ? Saved::Written
               : Saved::Failed;
}

void ScriptFileMenu::save(shared::AppContext& c)
{
    edit::relabel(c);
    const auto& list = *c.pages->script.scriptList;
    if (list.cell(0, record::Command).compare(QLatin1String(edit::ScriptLabels::StartCommand), Qt::CaseInsensitive) != 0) {
        // The start row and an end row take the next label pair; the table learns their rows.
        edit::ScriptLabels::addFraming(c);
        edit::relabel(c);
    }
    saveToChosenFile(c);
}

void ScriptFileMenu::removeAll(shared::AppContext& c)
{
    ScriptFileStore::tell(c, ScriptFileTexts::removeAllMessage());
    // The user wanted the script kept in a file and it is not there: it stays in the list.
    if (saveToChosenFile(c, ScriptFileTexts::notRemovedLine()) == Saved::Failed)
        return;
    auto& list = *c.pages->script.scriptList;
    list.deleteAllRows();
    // The columns a wide file added go with its rows, so the next save is as wide as the next script.
    list.setColumnCount(list.designColumnCount());
    restartLabelNumbering(c);
    c.pages->script.progress->setValue(0);
    auto& status = *c.pages->script.status;
    status.setTextColor(0x000000);
    status.setText(QStringLiteral("Waiting"));
}

void ScriptFileMenu::restartLabelNumbering(shared::AppContext& c)
{
    c.m.Selected_Line = 0;
    c.m.Offset_Label_No = 0;
    c.m.Max_Label_No = 0;
    c.m.Label_No_pointer = 0;
}

} // namespace script::files
