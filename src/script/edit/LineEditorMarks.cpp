#include "script/edit/LineEditorMarks.h"

#include "shared/AppContext.h"
#include "kit/HandlerTable.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/TextField.h"
#include "ui/main_window/WindowPages.h"
#include "script/edit/LineEditorRows.h"
#include "script/edit/LineEditorRules.h"
#include "script/edit/Relabel.h"
#include "script/record/Recorder.h"
#include "shared/UserMessage.h"

namespace script::edit {

namespace {

constexpr int LabelNameColumn = 1; // the label table's column with each label's name

} // namespace

void LineEditorMarks::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    table.add(QStringLiteral("PopupMenu44_Change"), [&context](kit::Control&, const kit::EventArgs&) {
        breakChanged(context);
        return false;
    });
    table.add(QStringLiteral("TextField215_KeyDown"), [&context](kit::Control&, const kit::EventArgs& args) {
        return labelNameKeyDown(context, args.key);
    });
    // The label number is the command inserter's to give; the field only shows it.
    table.add(QStringLiteral("TextField216_KeyDown"),
              [](kit::Control&, const kit::EventArgs&) { return false; });
}

void LineEditorMarks::breakChanged(shared::AppContext& c)
{
    const auto& area = c.pages->script;
    const std::optional<int> row = LineEditorRows::selectedRow(c);
    const std::optional<QString> word = LineEditorRules::breakWord(area.breakChoice->listIndex());
    if (row && word)
        area.scriptList->setCell(*row, record::Break, *word);
}

bool LineEditorMarks::labelNameKeyDown(shared::AppContext& c, const QString& key)
{
    if (!LineEditorRules::endsEntry(key))
        return false;
    const std::optional<int> row = LineEditorRows::selectedRow(c);
    if (!row)
        return false;
    auto& list = *c.pages->script.scriptList;
    auto& field = *c.pages->script.labelName;
    const QString name = field.text();
    // A comma would split the cell in two when the script is saved.
    if (!LineEditorRules::acceptsLabelName(name)) {
        shared::showMessage(c, QString::fromUtf8(ValueFault));
        field.setText(list.cell(*row, record::LabelName));
        return false;
    }
    list.setCell(*row, record::LabelName, name);
    // Only a label of the script language has a row in the label table; an empty cell is no label,
    // and a binary-script row holds a Binary List number there.
    const QString labelNo = list.cell(*row, record::LabelNo);
    if (!carriesLabel(list.cell(*row, record::Command), labelNo))
        return false;
    const int label = LineEditorRules::whole(labelNo);
    auto& table = *c.pages->script.labelTable;
    if (label < 0 || label >= table.listCount())
        return false;
    LineEditorRows::showLabel(c, label);
    table.setCell(label, LabelNameColumn, name);
    return false;
}

} // namespace script::edit
