#include "script/edit/LineEditorRows.h"

#include "shared/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/HandlerTable.h"
#include "kit/Listbox.h"
#include "kit/ListboxModel.h"
#include "kit/PopupMenu.h"
#include "kit/TabPanel.h"
#include "kit/TextField.h"
#include "ui/main_window/WindowPages.h"
#include "script/PlayRunning.h"
#include "script/edit/LineEditorRules.h"
#include "script/edit/LineEditorVal1.h"
#include "script/record/Recorder.h"

#include <QTableView>

#include <utility>

namespace script::edit {

namespace {

constexpr int LabelRowColumn = 2; // the label table's column with the script row of each label
constexpr int LcdTab = 8;

struct RowArrow
{
    const char* handler;
    int delta;
};
constexpr RowArrow RowArrows[] = {{"UpDownArrows1_Up", -1}, {"UpDownArrows1_Down", +1}};

kit::Listbox& scriptList(const shared::AppContext& c)
{
    return *c.pages->script.scriptList;
}
kit::Listbox& labelTable(const shared::AppContext& c)
{
    return *c.pages->script.labelTable;
}

bool has(const kit::Listbox& list, int row)
{
    return row >= 0 && row < list.listCount();
}

} // namespace

void LineEditorRows::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    table.add(QStringLiteral("Listbox1_CellClick"),
              [&context](kit::Control&, const kit::EventArgs& args) { return cellClick(context, args); });
    table.add(QStringLiteral("Listbox1_DoubleClick"), [&context](kit::Control&, const kit::EventArgs&) {
        doubleClick(context);
        return false;
    });
    table.add(QStringLiteral("Listbox1_DragReorderRows"),
              [&context](kit::Control&, const kit::EventArgs& args) { return dragReorder(context, args); });
    table.add(QStringLiteral("Listbox5_CellClick"),
              [&context](kit::Control&, const kit::EventArgs& args) { return labelJump(context, args); });
    for (const RowArrow& a : RowArrows)
        table.add(QLatin1String(a.handler),
                  [&context, delta = a.delta](kit::Control&, const kit::EventArgs&) {
                      rowArrow(context, delta);
                      return false;
                  });
}

void LineEditorRows::followKeys(shared::AppContext& c)
{
    // A click has loaded its row before the list makes it current. During a play the list shows the
    // play's row, and the selected line is taken from it when the play is over.
    // A key moved with Ctrl leaves the highlight behind; the row the editor works on is highlighted.
    scriptList(c).setUserMoveFollower([&c] {
        auto& list = scriptList(c);
        const int row = list.listIndex();
        if (c.m.SET_PON == 1 || !has(list, row) || row == c.m.Selected_Line)
            return;
        if (!list.selected(row))
            list.setSelected(row, true);
        load(c, row);
    });
}

std::optional<int> LineEditorRows::selectedRow(const shared::AppContext& c)
{
    if (!has(scriptList(c), c.m.Selected_Line))
        return std::nullopt;
    return c.m.Selected_Line;
}

void LineEditorRows::showAtTop(kit::Listbox& list, int row)
{
    list.view()->scrollTo(list.model().index(row, 0), QAbstractItemView::PositionAtTop);
}

void LineEditorRows::selectAtTop(kit::Listbox& list, int row)
{
    list.setListIndex(row, kit::Fire::Never);
    showAtTop(list, row);
}

void LineEditorRows::showLabel(shared::AppContext& c, int label)
{
    auto& table = labelTable(c);
    if (has(table, label))
        selectAtTop(table, label);
}

void LineEditorRows::load(shared::AppContext& c, int row)
{
    const auto& area = c.pages->script;
    auto& list = area.scriptList;
    // First of all, so that the handlers the loading sets off write into this row.
    c.m.Selected_Line = row;

    auto& inherit = area.inheritValues;
    if (LineEditorRules::framesScript(list->cell(row, record::Command))) {
        inherit->setEnabled(true);
        inherit->setValue(!list->cell(row, record::Result).isEmpty());
    } else {
        inherit->setEnabled(false);
        inherit->setValue(false);
    }

    if (LineEditorRules::runsBinaryScript(list->cell(row, record::Command))) {
        auto& binaries = *area.binaryList;
        const int n = LineEditorRules::whole(list->cell(row, record::LabelNo));
        if (has(binaries, n))
            binaries.setListIndex(n, kit::Fire::Never);
    }

    if (const std::optional<int> choice = LineEditorRules::breakChoice(list->cell(row, record::Break)))
        area.breakChoice->setListIndex(*choice);

    LineEditorVal1::load(c, list->cell(row, record::BitWidth), list->cell(row, record::Val1));

    // The fields that show a cell of the selected row as it is.
    const std::pair<kit::TextField*, record::Column> shownCells[] = {{area.ticks, record::Ticks},
                                                                     {area.rdat, record::Rdat},
                                                                     {area.labelName, record::LabelName},
                                                                     {area.labelNo, record::LabelNo}};
    for (const auto& [field, cell] : shownCells)
        field->setText(list->cell(row, cell));

    showLabel(c, LineEditorRules::whole(list->cell(row, record::LabelNo)));
}

void LineEditorRows::select(shared::AppContext& c, int row)
{
    if (!has(scriptList(c), row))
        return;
    scriptList(c).setSelected(row, true);
    load(c, row);
}

void LineEditorRows::takeCurrentRow(shared::AppContext& c)
{
    const int row = scriptList(c).listIndex();
    if (has(scriptList(c), row))
        load(c, row);
}

void LineEditorRows::moveTo(shared::AppContext& c, int row)
{
    selectAtTop(scriptList(c), row);
    load(c, row);
}

void LineEditorRows::jumpTo(shared::AppContext& c, int row)
{
    auto& list = scriptList(c);
    list.setSelected(c.m.Selected_Line, false);
    list.setSelected(row, true);
    showAtTop(list, row);
    load(c, row);
}

bool LineEditorRows::cellClick(shared::AppContext& c, const kit::EventArgs& args)
{
    if (has(scriptList(c), args.row))
        load(c, args.row);
    return false;
}

void LineEditorRows::doubleClick(shared::AppContext& c)
{
    const std::optional<int> row = selectedRow(c);
    if (!row)
        return;
    const auto& list = scriptList(c);
    const QString command = list.cell(*row, record::Command);
    if (LineEditorRules::jumpsToPartner(command, list.cell(*row, record::Val1), list.cell(*row, record::ComGrNo))) {
        const int partner = LineEditorRules::partnerLabel(LineEditorRules::whole(list.cell(*row, record::LabelNo)));
        const auto& table = labelTable(c);
        if (!has(table, partner))
            return;
        const int target = LineEditorRules::whole(table.cell(partner, LabelRowColumn));
        // A stale label table can name a row that is gone; the jump then goes nowhere.
        if (has(list, target))
            jumpTo(c, target);
        return;
    }
    if (command.compare(QLatin1String("Select_LCD_Char_from_List"), Qt::CaseInsensitive) != 0)
        return;
    const int entry = LineEditorRules::whole(list.cell(*row, record::Val1));
    c.pages->tabs->setValue(LcdTab);
    // The entry shown chosen is the one "Set char." writes, as after a click on it, and an entry
    // changed so is recorded as that click, so a play writes what the recording wrote. The
    // character list may not be loaded: nothing then names the entry.
    if (c.asked.takeCharacterEntry(c, entry))
        c.pages->lcd.characters->setListIndex(entry, kit::Fire::Never);
}

bool LineEditorRows::dragReorder(shared::AppContext& c, const kit::EventArgs& args)
{
    // A running play walks the list by row number: a row moved under it would be skipped or
    // played twice. The rows stay where they are.
    if (PlayRunning::refused(c))
        return true;
    // Raised before the list moves the rows. Marking the labels stale needs nothing of the new
    // order, so the list is left to make the move itself.
    c.m.NEED_RELABEL = 1;
    // The selected line goes with its row, as the list's highlight does: the line editor's edits,
    // the next recorded row and the next loaded script stay with the row the editor shows.
    c.m.Selected_Line = kit::Listbox::afterMove(c.m.Selected_Line, args.from, args.row);
    return false;
}

void LineEditorRows::rowArrow(shared::AppContext& c, int delta)
{
    if (const std::optional<int> target =
            LineEditorRules::stepTarget(c.m.Selected_Line, scriptList(c).listCount(), delta))
        moveTo(c, *target);
}

bool LineEditorRows::labelJump(shared::AppContext& c, const kit::EventArgs& args)
{
    const auto& table = labelTable(c);
    if (!has(table, args.row))
        return false;
    const int target = LineEditorRules::whole(table.cell(args.row, LabelRowColumn));
    if (has(scriptList(c), target))
        jumpTo(c, target);
    return false;
}

} // namespace script::edit
