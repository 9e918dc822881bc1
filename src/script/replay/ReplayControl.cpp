#include "script/replay/ReplayControl.h"

#include "kit/CheckBox.h"
#include "kit/Form.h"
#include "kit/FormError.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TabPanel.h"
#include "kit/TextField.h"
#include "script/replay/ReplayAction.h"
#include "shared/ResolvedControl.h"

namespace script::replay {

namespace {

template <class T> T* held(const kit::Form& form, const ReplayAction& a)
{
    if (!a.control)
        throw kit::FormError("replay of " + a.command.toStdString() + " names no control");
    return &shared::resolvedControl<T>(form, a.control);
}

} // namespace

ReplayControl::ReplayControl(const kit::Form& form, const ReplayAction& a)
{
    // A Body works on its control as the kind it stands in for would.
    switch (a.kind == ReplayAction::Body ? a.controlAs : a.kind) {
    case ReplayAction::Press:
        control_ = held<kit::PushButton>(form, a);
        break;
    case ReplayAction::Choose:
    case ReplayAction::ChooseFromVal1:
    case ReplayAction::Select:
        control_ = held<kit::PopupMenu>(form, a);
        break;
    case ReplayAction::Tick:
    case ReplayAction::Untick:
        control_ = held<kit::CheckBox>(form, a);
        break;
    case ReplayAction::RadioOn:
        control_ = held<kit::RadioButton>(form, a);
        break;
    case ReplayAction::Tab:
        control_ = held<kit::TabPanel>(form, a);
        break;
    case ReplayAction::EnterText:
        control_ = held<kit::TextField>(form, a);
        break;
    case ReplayAction::Nothing:
    case ReplayAction::Body:
        if (a.control)
            throw kit::FormError("replay of " + a.command.toStdString() + " names " + a.control +
                                 " without the kind it works on");
        break;
    }
}

} // namespace script::replay
