#include "script/replay/ReplayEngine.h"

#include "script/replay/ReplayControl.h"

#include "shared/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TabPanel.h"
#include "kit/TextField.h"
#include "ui/main_window/WindowPages.h"
#include "script/TextNumber.h"
#include "script/record/Recorder.h"

namespace script::replay {

const ReplayAction* ReplayEngine::find(const QList<ReplayAction>& table, const QString& command)
{
    for (const ReplayAction& a : table)
        if (a.matches(command))
            return &a;
    return nullptr;
}

ReplayOutcome ReplayEngine::perform(shared::AppContext& c, const ReplayAction& a, int row)
{
    const ReplayControl control(a.control ? a.control(*c.pages) : nullptr);
    const auto val1 = [&c, row] { return c.pages->script.scriptList->cell(row, record::Val1); };
    switch (a.kind) {
    case ReplayAction::Press:
        control.as<kit::PushButton>().push();
        break;
    case ReplayAction::Choose:
        // A Push row's action must run again even when the popup still shows its index.
        control.as<kit::PopupMenu>().setListIndex(a.index, kit::Fire::Always);
        break;
    case ReplayAction::Select:
        control.as<kit::PopupMenu>().setListIndex(a.index);
        break;
    case ReplayAction::Tick:
    case ReplayAction::Untick:
        // A box runs its Action only on a real change: running a slave box's handler for a box
        // already in that state would count its slave twice.
        control.as<kit::CheckBox>().setValue(a.kind == ReplayAction::Tick);
        break;
    case ReplayAction::RadioOn:
        control.as<kit::RadioButton>().setValue(true);
        break;
    case ReplayAction::Tab:
        control.as<kit::TabPanel>().setValue(a.index);
        break;
    case ReplayAction::ChooseFromVal1: {
        // An index the popup does not have would leave it showing nothing.
        auto& popup = control.as<kit::PopupMenu>();
        const int index = TextNumber::truncated(val1());
        if (index < 0 || index >= popup.listCount())
            return ReplayOutcome::Unrecognised;
        popup.setListIndex(index);
        break;
    }
    case ReplayAction::EnterText: {
        const std::optional<QString> text = a.entry(val1());
        if (!text)
            return ReplayOutcome::Refused;
        control.as<kit::TextField>().setText(*text);
        break;
    }
    case ReplayAction::Nothing:
        break;
    case ReplayAction::Body:
        return a.body(c, a, control, val1());
    }
    return ReplayOutcome::Done;
}

} // namespace script::replay
