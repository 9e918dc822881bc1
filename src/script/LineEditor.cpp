#include "script/LineEditor.h"

#include "app/AppContext.h"
#include "kit/HandlerTable.h"
#include "script/LineEditorMarks.h"
#include "script/LineEditorRows.h"
#include "script/LineEditorVal1.h"

namespace script {

void LineEditor::bind(kit::HandlerTable& table, app::AppContext& context)
{
    LineEditorRows::bind(table, context);
    LineEditorVal1::bind(table, context);
    LineEditorMarks::bind(table, context);
}

} // namespace script
