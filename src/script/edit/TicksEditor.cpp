#include "script/edit/TicksEditor.h"

#include "shared/AppContext.h"
#include "kit/Listbox.h"
#include "kit/TextField.h"
#include "ui/main_window/WindowPages.h"
#include "script/record/Recorder.h"

namespace script::edit {

void TicksEditor::keyDown(shared::AppContext& c, const QString& key)
{
    if (key != QString(QChar(13)) && key != QString(QChar(9)))
        return;
    auto& list = *c.pages->script.scriptList;
    // After a relabelling the selected line stands one past the last row: there is no cell to write.
    const int row = c.m.Selected_Line;
    if (row < 0 || row >= list.listCount())
        return;
    list.setCell(row, record::Ticks, c.pages->script.ticks->text());
}

} // namespace script::edit
