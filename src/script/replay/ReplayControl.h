#pragma once

#include "kit/Control.h"

namespace script::replay {

struct ReplayAction;

// The control one action of a fixed table operates, read from the window's pages as the row is
// played; none for an action that names none.
class ReplayControl
{
public:
    explicit ReplayControl(kit::Control* control = nullptr) : control_(control) {}

    // The control as the kind the action works on; another kind throws std::bad_cast.
    template <class T> T& as() const { return dynamic_cast<T&>(*control_); }
    kit::Control* control() const { return control_; }

private:
    kit::Control* control_;
};

} // namespace script::replay
