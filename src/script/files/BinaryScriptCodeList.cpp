#include "script/files/BinaryScriptCodeList.h"

#include "shared/AppContext.h"
#include "kit/Listbox.h"
#include "platform/Dialogs.h"
#include "script/files/ScriptFileFormat.h"
#include "script/files/ScriptFileStore.h"

namespace script::files {

void BinaryScriptCodeList::clear(shared::AppContext& c)
{
    c.get<kit::Listbox>("Listbox7").deleteAllRows();
}

void BinaryScriptCodeList::save(shared::AppContext& c)
{
    const QString path = c.services.dialogs ? c.services.dialogs->saveFile(QString(), QString()) : QString();
    if (path.isEmpty())
        return;
    ScriptFileStore::writeLines(c, path,
                                ScriptFileStore::records(c.get<kit::Listbox>("Listbox7"), &ScriptFileFormat::recordOf));
}

} // namespace script::files
