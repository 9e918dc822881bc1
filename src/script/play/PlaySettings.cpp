#include "script/play/PlaySettings.h"

#include "shared/AppContext.h"
#include "shared/HandlerBinding.h"
#include "kit/HandlerTable.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/TextField.h"
#include "ui/main_window/WindowPages.h"
#include "script/record/McuCommands.h"
#include "script/TextNumber.h"
#include "script/edit/LineEditorRows.h"
#include "script/record/Recorder.h"

#include <limits>

namespace script::play {

void PlaySettings::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    table.add(QStringLiteral("TextField197_KeyDown"),
              [&context](kit::Control&, const kit::EventArgs& a) { return startRowKey(context, a.key); });
    table.add(QStringLiteral("TextField76_KeyDown"),
              [&context](kit::Control&, const kit::EventArgs& a) { return loopCountKey(context, a.key); });
    shared::bindPlain(table, context, "PushButton49_Action", &clearFailCount);
}

bool PlaySettings::endsEntry(const QString& key)
{
    return key == QString(QChar(13)) || key == QString(QChar(9));
}

PlaySettings::StartRowEntry PlaySettings::checkStartRow(const QString& text, int rowCount)
{
    const double v = TextNumber::value(text);
    if (rowCount <= 0)
        return {QStringLiteral("0"), false, 0};
    if (v > double(rowCount - 1))
        return {QString::number(rowCount - 1), false, 0};
    if (v < 0 || text.startsWith(QLatin1Char('-')))
        return {QStringLiteral("0"), false, 0};
    return {text, true, TextNumber::truncated(v)};
}

QString PlaySettings::correctedLoopCount(const QString& text)
{
    if (TextNumber::value(text) > double(std::numeric_limits<int>::max()))
        return QString::number(std::numeric_limits<int>::max());
    if (text == QLatin1String("0") || text.startsWith(QLatin1Char('-')))
        return QStringLiteral("1");
    return text;
}

PlaySettings::StartRowEntry PlaySettings::correctStartRow(shared::AppContext& c)
{
    auto& field = *c.pages->script.startRow;
    const StartRowEntry entry = checkStartRow(field.text(), c.pages->script.scriptList->listCount());
    if (entry.text != field.text())
        field.setText(entry.text);
    return entry;
}

void PlaySettings::makeCurrentRow(shared::AppContext& c, const StartRowEntry& entry)
{
    if (!entry.apply)
        return;
    c.m.Selected_Line = entry.row;
    c.pages->script.scriptList->setListIndex(entry.row);
    c.m.EXECUTING_LIST_LINE = entry.row;
}

void PlaySettings::applyStartRow(shared::AppContext& c)
{
    makeCurrentRow(c, correctStartRow(c));
}

bool PlaySettings::startRowKey(shared::AppContext& c, const QString& key)
{
    if (!endsEntry(key))
        return false;
    const StartRowEntry entry = correctStartRow(c);
    // A running pass goes on row by row: the user's start row counts from the next pass, which
    // takes the field afresh, and from the next play.
    if (c.m.SET_PON != 1) {
        makeCurrentRow(c, entry);
        // The start row is the selected one, as after a click on it: the line editor shows it and
        // its changes go into it.
        if (entry.apply)
            edit::LineEditorRows::load(c, entry.row);
    }
    auto& field = *c.pages->script.startRow;
    // No tick mark follows this row: the next row's Ticks still count from the action before.
    if (field.enabled() && record::Recorder::isOn(c))
        record::Recorder::record(
            c, {QLatin1String(StartRowCommand), field.text(), QLatin1String(mcu::McuCommands::NoPushGroup)});
    return false;
}

bool PlaySettings::loopCountKey(shared::AppContext& c, const QString& key)
{
    if (!endsEntry(key))
        return false;
    auto& field = *c.pages->script.loopCount;
    const QString corrected = correctedLoopCount(field.text());
    if (corrected != field.text())
        field.setText(corrected);
    return false;
}

void PlaySettings::clearFailCount(shared::AppContext& c)
{
    auto& count = *c.pages->script.failCount;
    count.setTextColor(0x000000);
    c.pages->script.failCountCaption->setTextColor(0x000000);
    count.setText(QStringLiteral("0"));
}

} // namespace script::play
