#pragma once

#include <variant>

namespace script::replay {
struct ReplayAction;
}
namespace kit {
class CheckBox;
class Form;
class PopupMenu;
class PushButton;
class RadioButton;
class TabPanel;
class TextField;
} // namespace kit

namespace script::replay {

// The control one action of a fixed table operates, resolved once in one window as the kind of
// control the action works on; none for an action that names none.
class ReplayControl
{
public:
    ReplayControl() = default;
    // A name missing from the form, or naming a control of another kind, throws kit::FormError
    // naming it.
    ReplayControl(const kit::Form& form, const ReplayAction& action);

    template <class T> T& as() const { return *std::get<T*>(control_); }

private:
    std::variant<std::monostate, kit::PushButton*, kit::PopupMenu*, kit::CheckBox*, kit::RadioButton*,
                 kit::TabPanel*, kit::TextField*>
        control_;
};

} // namespace script::replay
