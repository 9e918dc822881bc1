#include "script/replay/ReplayEngine.h"

#include "shared/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TabPanel.h"
#include "kit/TextField.h"
#include "script/ScriptArea.h"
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
    const auto val1 = [&c, row] { return ScriptArea::of(c).scriptList.cell(row, record::Val1); };
    switch (a.kind) {
    case ReplayAction::Press:
        c.get<kit::PushButton>(a.control).push();
        break;
    case ReplayAction::Choose:
        // A Push row's action must run again even when the popup still shows its index.
        c.get<kit::PopupMenu>(a.control).setListIndex(a.index, kit::Fire::Always);
        break;
    case ReplayAction::Select:
        c.get<kit::PopupMenu>(a.control).setListIndex(a.index);
        break;
    case ReplayAction::Tick:
    case ReplayAction::Untick:
        // A box runs its Action only on a real change: running a slave box's handler for a box
        // already in that state would count its slave twice.
        c.get<kit::CheckBox>(a.control).setValue(a.kind == ReplayAction::Tick);
        break;
    case ReplayAction::RadioOn:
        c.get<kit::RadioButton>(a.control).setValue(true);
        break;
    case ReplayAction::Tab:
        c.get<kit::TabPanel>(a.control).setValue(a.index);
        break;
    case ReplayAction::ChooseFromVal1: {
        // An index the popup does not have would leave it showing nothing.
        auto& popup = c.get<kit::PopupMenu>(a.control);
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
        c.get<kit::TextField>(a.control).setText(*text);
        break;
    }
    case ReplayAction::Nothing:
        break;
    case ReplayAction::Body:
        return a.body(c, a, val1());
    }
    return ReplayOutcome::Done;
}

} // namespace script::replay
