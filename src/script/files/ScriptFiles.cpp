#include "script/files/ScriptFiles.h"

#include "shared/AppContext.h"
#include "shared/HandlerBinding.h"
#include "kit/HandlerTable.h"
#include "script/edit/TicksEditor.h"
#include "script/files/BinaryScriptCodeList.h"
#include "script/files/BinaryScriptList.h"
#include "script/files/ScriptFileLoader.h"
#include "script/files/ScriptFileMenu.h"

namespace script::files {

namespace {

struct PlainHandler
{
    const char* name;
    void (*fn)(shared::AppContext&);
};

const PlainHandler plainHandlers[] = {
    {"PopupMenu75_Change", &ScriptFileMenu::choose},
    {"PushButton17_Action", &ScriptFileLoader::loadChosenFile},
    {"PushButton27_Action", &BinaryScriptList::loadList},
    {"PushButton20_Action", &BinaryScriptList::saveList},
    {"PushButton29_Action", &BinaryScriptList::addCode},
    {"PushButton28_Action", &BinaryScriptCodeList::clear},
    {"PushButton31_Action", &BinaryScriptCodeList::save},
};

struct KeyHandler
{
    const char* name;
    void (*fn)(shared::AppContext&, const QString& key);
};

// The field only looks at the keys: each key keeps its ordinary effect.
const KeyHandler keyHandlers[] = {
    {"TextField43_KeyDown", &edit::TicksEditor::keyDown},
};

} // namespace

void ScriptFiles::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    for (const PlainHandler& h : plainHandlers)
        shared::bindPlain(table, context, h.name, h.fn);
    for (const KeyHandler& h : keyHandlers)
        table.add(QLatin1String(h.name), [&context, fn = h.fn](kit::Control&, const kit::EventArgs& a) {
            fn(context, a.key);
            return false;
        });
    // The click goes on to select the row unless it is refused.
    table.add(QStringLiteral("Listbox2_CellClick"), [&context](kit::Control&, const kit::EventArgs& a) {
        return BinaryScriptList::clickRow(context, a.row);
    });
}

} // namespace script::files
