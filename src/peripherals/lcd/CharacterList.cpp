#include "peripherals/lcd/CharacterList.h"

#include "shared/AppContext.h"
#include "kit/HandlerTable.h"
#include "kit/Listbox.h"
#include "kit/PushButton.h"
#include "peripherals/lcd/CharacterListFile.h"
#include "peripherals/lcd/CharacterStream.h"
#include "peripherals/lcd/LcdCommands.h"
#include "ui/main_window/WindowPages.h"
#include "platform/ProgramFolder.h"
#include "script/TextNumber.h"
#include "script/record/Recorder.h"
#include "shared/UserMessage.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace peripherals::lcd {

namespace {

constexpr int StepMode = 1;
constexpr int EntryColumn = 1;

void message(shared::AppContext& c, const QString& text)
{
    shared::showMessage(c, text);
}

// The entry a click or a key chooses instead of its own row: while a single step plays a character
// row, the entry that row names (Val1, an empty cell reading as 0). None while a step plays any
// other row (a write waiting for its reply, a binary row sending its lines), between steps and
// after a step of the last row.
std::optional<int> stepRow(const shared::AppContext& c)
{
    if (c.m.Auto_Play_Mode != StepMode || c.m.SET_PON != 1)
        return std::nullopt;
    const auto& script = *c.pages->script.scriptList;
    const int row = c.m.EXECUTING_LIST_LINE;
    if (row < 0 || row >= script.listCount())
        return std::nullopt;
    const QString command = script.cell(row, script::record::Command);
    if (command.compare(LcdCommands::selectCommand(), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return script::TextNumber::truncated(script.cell(row, script::record::Val1));
}

} // namespace

QString CharacterList::missingFileMessage()
{
    return CharacterListFile::fileName() + QChar(0x3000) +
           QStringLiteral("が Tindral のあるフォルダー内に見つかりません。");
}

QString CharacterList::badRowMessage()
{
    return QStringLiteral("正しいキャラクター・リストの行が選択されていません。") + QChar(0x3000) +
           QStringLiteral("再確認してみて下さい下さい。");
}

QString CharacterList::unreadableFileMessage()
{
    return CharacterListFile::fileName() + QStringLiteral(" cannot be read.");
}

void CharacterList::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    table.add(QStringLiteral("PushButton41_Action"), [&context](kit::Control&, const kit::EventArgs&) {
        load(context);
        return false;
    });
    table.add(QStringLiteral("Listbox4_CellClick"),
              [&context](kit::Control&, const kit::EventArgs& e) { return choose(context, e.row); });
}

void CharacterList::guard(shared::AppContext& c)
{
    // While a single step plays a character row, a click chooses the entry that row names, whatever
    // row it is on; so does a key, and the list then shows that entry rather than the row the key
    // would go to (where the script row names none, the list stays as it is). The view is left out
    // of it: the entry is shown before the key could move the highlight elsewhere.
    kit::Listbox& list = *c.pages->lcd.characters;
    list.setKeyMoveGuard([&c] {
        if (!stepRow(c))
            return true;
        choose(c, -1);
        return false;
    });
    list.setUserMoveFollower([&c] { follow(c); });
    // The highlighted row is the entry in force: nothing the user does to the list leaves it
    // showing none.
    list.setRequiresSelection(true);
}

void CharacterList::follow(shared::AppContext& c)
{
    // A click has taken its row before the list moves to it, and the program selects only the entry
    // in force: a current row that is not that entry was moved to by the user's key (or a drag of
    // the pointer), and is chosen as a click on it is.
    const int row = c.pages->lcd.characters->listIndex();
    if (row >= 0 && row != c.m.Selected_LCD_Line)
        choose(c, row);
}

void CharacterList::load(shared::AppContext& c)
{
    const auto& page = c.pages->lcd;
    auto& list = *page.characters;
    const QString path =
        c.services.folder ? c.services.folder->filePath(CharacterListFile::fileName()) : QString();
    QFile file(path);
    if (path.isEmpty()) {
        // No folder to look in: nothing to report, nothing changes.
    } else if (!QFileInfo::exists(path)) {
        message(c, missingFileMessage());
    } else if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        // The rows already shown stay usable rather than being emptied by a load that read nothing.
        message(c, unreadableFileMessage());
    } else {
        const QList<QStringList> rows = CharacterListFile::read(file);
        file.close();
        list.deleteAllRows();
        for (const QStringList& fields : rows) {
            // Columns only grow: a later file of fewer fields leaves them in place, empty.
            if (list.columnCount() < fields.size())
                list.setColumnCount(int(fields.size()));
            list.addRow(fields);
        }
        if (page.loadCharacters->enabled() && script::record::Recorder::isOn(c))
            script::record::Recorder::record(c, {LcdCommands::loadCommand(),
                                                 QString::number(c.m.Selected_LCD_Line),
                                                 LcdCommands::noPushGroup()});
        script::record::Recorder::tickMark(c);
    }
    // The first row shows chosen, so it is the entry "Set char." writes, as if clicked; the
    // recorded row above keeps the row chosen before, as it stood when "Load char." was pressed.
    if (takeEntry(c, 0))
        list.setListIndex(0, kit::Fire::Never);
}

bool CharacterList::takeEntry(shared::AppContext& c, int row)
{
    const auto& list = *c.pages->lcd.characters;
    if (row < 0 || row >= list.listCount())
        return false;
    auto& m = c.m;
    m.Selected_LCD_Line = row;
    m.Selected_LCD_char = list.cell(row, EntryColumn);
    const CharacterStream::Stream s = CharacterStream::build(m.Selected_LCD_char);
    m.Char_Len = s.length;
    m.Temp_LCD_4C_stream = s.pairs;
    return true;
}

bool CharacterList::takeRecorded(shared::AppContext& c, int row)
{
    // A row that names no entry (a stepped script row pointing past the list) leaves the entry
    // chosen before in force; nothing is recorded for it.
    const bool taken = takeEntry(c, row);
    if (taken && c.pages->lcd.characters->enabled() && script::record::Recorder::isOn(c))
        script::record::Recorder::record(
            c, {LcdCommands::selectCommand(), QString::number(row), LcdCommands::noPushGroup()});
    script::record::Recorder::tickMark(c);
    return taken;
}

bool CharacterList::takeFromScript(shared::AppContext& c, int row)
{
    // Recorded as a click on the entry when it changes the one in force, so that a "Set char."
    // recorded after it plays back what it wrote.
    const int before = c.m.Selected_LCD_Line;
    const QString text = c.m.Selected_LCD_char;
    const auto& list = *c.pages->lcd.characters;
    if (row < 0 || row >= list.listCount())
        return false;
    if (row == before && list.cell(row, EntryColumn) == text)
        return takeEntry(c, row);
    return takeRecorded(c, row);
}

bool CharacterList::choose(shared::AppContext& c, int clickedRow)
{
    auto& list = *c.pages->lcd.characters;
    const int row = stepRow(c).value_or(clickedRow);
    const bool taken = takeRecorded(c, row);
    if (row == clickedRow)
        return false;
    // Stepping took another row than the one clicked, or none: the list shows the entry in force,
    // not the click.
    if (taken)
        list.setListIndex(row, kit::Fire::Never);
    return true;
}

} // namespace peripherals::lcd
