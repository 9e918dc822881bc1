#include "script/edit/CommandInserter.h"

#include "shared/AppContext.h"
#include "shared/HandlerBinding.h"
#include "kit/HandlerTable.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "ui/main_window/WindowPages.h"
#include "script/edit/CommandInserterRows.h"
#include "script/edit/CommandMenuTable.h"
#include "script/edit/CommandMenuTexts.h"
#include "script/edit/LineEditorRows.h"
#include "script/edit/Relabel.h"
#include "script/ScriptMenuRows.h"
#include "script/record/Recorder.h"
#include "shared/UserMessage.h"

namespace script::edit {

namespace {

using Action = CommandMenuItem::Action;
using Rows = CommandInserterRows;

QString scriptGroup()
{
    return QStringLiteral("PLAY_panel_and_Push_0");
}
QString binaryGroup()
{
    return QStringLiteral("BINARY_panel_and_Push_1");
}

kit::PopupMenu& commandMenu(const shared::AppContext& c)
{
    return *c.pages->script.commandMenu;
}
kit::Listbox& scriptList(const shared::AppContext& c)
{
    return *c.pages->script.scriptList;
}
kit::Listbox& labelTable(const shared::AppContext& c)
{
    return *c.pages->script.labelTable;
}
kit::Listbox& binaryList(const shared::AppContext& c)
{
    return *c.pages->script.binaryList;
}

bool isRow(const kit::Listbox& list, int row)
{
    return row >= 0 && row < list.listCount();
}

// The menu shows its title again. Quietly: a change to the title row has nothing left to do once
// the chosen row's pass has relabelled the script.
void backToTitle(const shared::AppContext& c)
{
    commandMenu(c).setListIndex(CommandMenuTable::TitleRow, kit::Fire::Never);
}

} // namespace

void CommandInserter::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "PopupMenu65_Change", &CommandInserter::choose);
}

void CommandInserter::enableMenu(shared::AppContext& c, bool on)
{
    commandMenu(c).setEnabled(on);
}

void CommandInserter::choose(shared::AppContext& c)
{
    auto& m = c.m;
    auto& list = scriptList(c);
    const int chosen = commandMenu(c).listIndex();
    const CommandMenuItem* item = CommandMenuTable::find(chosen);

    // A running play walks the list by row number and finds block partners through the label
    // table, so nothing may move under it, even when the menu was left enabled.
    if (m.SET_PON == 1) {
        if (item)
            tell(c, CommandMenuTexts::playRunningMessage());
        backToTitle(c);
        return;
    }
    if (item) {
        if (const QString why = refusal(c, *item); !why.isEmpty()) {
            tell(c, why);
            backToTitle(c);
            return;
        }
    }

    // The selected line stays where it is unless a command is put in or taken out.
    int remembered = m.Selected_Line;
    bool ran = false;
    list.setSelected(m.Selected_Line, true);
    if (chosen != CommandMenuTable::TitleRow) {
        m.Checked_script = 0;
        m.NEED_RELABEL = 1;
    }
    if (list.listCount() > 0 && list.selCount() == 0) {
        // The menu keeps the chosen row, as the user left it.
        tell(c, CommandMenuTexts::selectOneRowMessage());
        m.Selected_Line = 0;
        return;
    }

    if (item && item->action != Action::Remove)
        m.Selected_Line = Rows::insertAfter(list, m.Selected_Line);
    if (item && run(c, *item)) {
        remembered = m.Selected_Line;
        ran = true;
    }

    c.pages->script.scriptMenu->setListIndex(ScriptMenuRows::Separator);
    relabelRows(list, labelTable(c));
    m.Checked_script = 1;
    m.NEED_RELABEL = 0;
    backToTitle(c);
    m.Selected_Line = remembered;
    // The last row written, or the row that took the removed one's place, is the one the list shows
    // and the line editor works on.
    if (ran)
        LineEditorRows::select(c, remembered);
}

QString CommandInserter::refusal(const shared::AppContext& c, const CommandMenuItem& item)
{
    if (item.action == Action::Binary) {
        // The row is played by its Binary List No.; a row without a script name names nothing.
        const auto& binaries = binaryList(c);
        const int row = c.m.Selected_Line_script;
        if (!isRow(binaries, row) || binaries.cell(row, 1).isEmpty())
            return CommandMenuTexts::noBinaryRowMessage();
    }
    if (item.action == Action::Pair && !Rows::pairFits(c.m.Offset_Label_No, labelTable(c).listCount()))
        return CommandMenuTexts::labelsExhaustedMessage(Rows::LastLabel);
    return {};
}

bool CommandInserter::run(shared::AppContext& c, const CommandMenuItem& item)
{
    switch (item.action) {
    case Action::Single:
        writeCommand(c, item.command, item.code, QString());
        return true;
    case Action::Pair:
        writeBlock(c, item);
        return true;
    case Action::Binary:
        writeBinaryRow(c, item);
        return true;
    case Action::Remove:
        // The row that followed the removed one takes its place as the selected line.
        if (const auto next = Rows::removeCommand(scriptList(c), labelTable(c), c.m.Selected_Line)) {
            c.m.Selected_Line = *next;
            return true;
        }
        return false;
    }
    return false;
}

void CommandInserter::writeBlock(shared::AppContext& c, const CommandMenuItem& item)
{
    auto& m = c.m;
    auto& table = labelTable(c);
    const int label = m.Offset_Label_No;
    const QString opening = QString::number(label);
    const QString closing = QString::number(label + 1);

    writeCommand(c, item.command, item.code, opening);
    m.Selected_Line = Rows::insertAfter(scriptList(c), m.Selected_Line);
    writeCommand(c, item.closing, item.closingCode, closing);
    table.setCell(label, 0, opening);
    table.setCell(label + 1, 0, closing);
    m.Offset_Label_No = quint16(label + 2);
}

void CommandInserter::writeCommand(shared::AppContext& c, const char* command, const char* code,
                                   const QString& labelNo)
{
    Rows::write(
        scriptList(c), c.m.Selected_Line,
        {QLatin1String(command), QLatin1String(code), ticksText(c), QString(), labelNo, scriptGroup()});
}

void CommandInserter::writeBinaryRow(shared::AppContext& c, const CommandMenuItem& item)
{
    const int binary = c.m.Selected_Line_script;
    Rows::write(scriptList(c), c.m.Selected_Line,
                {QLatin1String(item.command), QLatin1String(item.code), ticksText(c),
                 binaryList(c).cell(binary, 1), QString::number(binary), binaryGroup()});
}

QString CommandInserter::ticksText(const shared::AppContext& c)
{
    // Inserted commands do not move the mark on: the next recorded action still counts from the
    // last recorded one.
    return QString::number(qint64(double(record::Recorder::now(c)) - c.m.Temp_TICK_Time));
}

void CommandInserter::tell(shared::AppContext& c, const QString& text)
{
    shared::showMessage(c, text);
}

} // namespace script::edit
