#pragma once

#include "kit/Control.h"
#include "kit/Form.h"

#include <QString>

namespace testsupport {

// The name of the control a handler is named for: "CheckBox1_Action" is CheckBox1's.
inline QString controlNameOf(const QString& handler)
{
    return handler.left(handler.lastIndexOf(QLatin1Char('_')));
}

inline QString controlNameOf(const char* handler)
{
    return controlNameOf(QLatin1String(handler));
}

// The control a handler is bound under, read from its name as the builder makes it:
// "RadioButton16_Action" is RadioButton16's Action. Null when no control of that name binds that
// event, so a misspelt or mismatched handler name shows as a missing control.
inline kit::Control* boundControl(const kit::Form& form, const QString& handler)
{
    const qsizetype cut = handler.lastIndexOf(QLatin1Char('_'));
    kit::Control* control = cut < 0 ? nullptr : form.find(controlNameOf(handler));
    return control && control->designEvents().contains(handler.mid(cut + 1)) ? control : nullptr;
}

inline kit::Control* boundControl(const kit::Form& form, const char* handler)
{
    return boundControl(form, QLatin1String(handler));
}

} // namespace testsupport
