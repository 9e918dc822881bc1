#include "script/files/BinaryScriptCodeList.h"

#include "shared/AppContext.h"
#include "kit/Listbox.h"
#include "platform/Dialogs.h"
#include "ui/main_window/WindowPages.h"
#include "script/files/ScriptFileFormat.h"
#include "script/files/ScriptFileStore.h"

namespace script::files {

void BinaryScriptCodeList::clear(shared::AppContext& c)
{
    c.pages->script.convertedCodes->deleteAllRows();
}

void BinaryScriptCodeList::save(shared::AppContext& c)
{
    const QString path = c.services.dialogs ? c.services.dialogs->saveFile(QString(), QString()) : QString();
    if (path.isEmpty())
        return;
    ScriptFileStore::writeLines(
        c, path, ScriptFileStore::records(*c.pages->script.convertedCodes, &ScriptFileFormat::recordOf));
}

} // namespace script::files
