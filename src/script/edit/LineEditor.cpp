#include "script/edit/LineEditor.h"

#include "shared/AppContext.h"
#include "kit/HandlerTable.h"
#include "script/edit/LineEditorMarks.h"
#include "script/edit/LineEditorRows.h"
#include "script/edit/LineEditorVal1.h"

namespace script::edit {

void LineEditor::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    LineEditorRows::bind(table, context);
    LineEditorVal1::bind(table, context);
    LineEditorMarks::bind(table, context);
}

} // namespace script::edit
