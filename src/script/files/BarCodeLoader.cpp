#include "script/files/BarCodeLoader.h"

#include "shared/AppContext.h"
#include "kit/Listbox.h"
#include "kit/TextField.h"
#include "ui/main_window/WindowPages.h"
#include "script/files/BarCode.h"
#include "script/files/ScriptFileLoader.h"
#include "script/files/ScriptFileMenu.h"
#include "script/files/ScriptFilePaths.h"
#include "script/files/ScriptFileStore.h"
#include "script/files/ScriptFileTexts.h"

#include <QFileInfo>

namespace script::files {

void BarCodeLoader::load(shared::AppContext& c, kit::TextField& field)
{
    // Replacing the list under a running play or recording would leave them on rows that are gone.
    if (c.m.SET_PON == 1 || c.m.RECORD_AUTO_PLAY == 1) {
        ScriptFileStore::tell(c, ScriptFileTexts::busyMessage());
        return;
    }
    const QString code = field.text();
    switch (BarCode::judge(code)) {
    case BarCode::Verdict::NotRecognised:
        ScriptFileStore::tell(c, ScriptFileTexts::codeNotRecognisedMessage());
        field.setText(QString());
        return;
    case BarCode::Verdict::Unusable:
        ScriptFileStore::tell(c, ScriptFileTexts::codeUnusableMessage());
        return;
    case BarCode::Verdict::Accepted:
        break;
    }

    // The current script goes only once its replacement is known to be there and readable.
    const QString folder = ScriptFilePaths::programFolder(c.services.folder);
    const QString path = folder + ScriptFilePaths::scriptFolder() + BarCode::fileName(code);
    if (folder.isEmpty() || !QFileInfo(path).isFile()) {
        ScriptFileStore::tell(c, ScriptFileTexts::codeFileMissingMessage());
        return;
    }
    const auto lines = ScriptFileLoader::readScript(c, path);
    if (!lines)
        return;

    c.pages->script.scriptList->deleteAllRows();
    ScriptFileMenu::restartLabelNumbering(c);
    ScriptFileLoader::insertLines(c, *lines);
}

} // namespace script::files
