#include "script/play/PlaySwitches.h"

#include "shared/AppContext.h"
#include "shared/HandlerBinding.h"
#include "kit/CheckBox.h"
#include "kit/Listbox.h"
#include "ui/main_window/WindowPages.h"
#include "script/record/McuCommands.h"
#include "script/edit/ScriptLabels.h"
#include "script/play/PlaySettings.h"
#include "script/record/Recorder.h"

namespace script::play {

void PlaySwitches::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "CheckBox106_Action", &failStopChanged);
    shared::bindPlain(table, context, "CheckBox139_Action", &inheritValuesChanged);
}

void PlaySwitches::failStopChanged(shared::AppContext& c)
{
    auto& box = *c.pages->script.failStop;
    const bool on = box.value();
    // A Fail Stop row replays by restoring the box and goes straight on: a No Push row of the
    // MCU panel.
    if (box.enabled() && record::Recorder::isOn(c))
        record::Recorder::record(c, {QLatin1String(on ? FailStopOn : FailStopOff), QString(),
                             QLatin1String(mcu::McuCommands::NoPushGroup)});
    record::Recorder::tickMark(c);
    // From here on the first failure counted ends the play.
    if (on)
        PlaySettings::clearFailCount(c);
}

void PlaySwitches::inheritValuesChanged(shared::AppContext& c)
{
    auto& list = *c.pages->script.scriptList;
    const int row = c.m.Selected_Line;
    if (row < 0 || row >= list.listCount())
        return;
    const QString command = list.cell(row, record::Command);
    if (command.compare(QLatin1String(edit::ScriptLabels::StartCommand), Qt::CaseInsensitive) != 0 &&
        command.compare(QLatin1String(edit::ScriptLabels::EndCommand), Qt::CaseInsensitive) != 0)
        return;
    list.setCell(row, record::Result,
                 c.pages->script.inheritValues->value() ? QLatin1String(InheritMark) : QString());
}

} // namespace script::play
