#include "kit/DesignSlot.h"

#include "kit/Control.h"
#include "kit/FormError.h"

namespace kit {

void wrongKindForSlot(const Control& control)
{
    throw FormError(control.name().toStdString() + " is a " + kindName(control.kind()).toStdString() +
                    ", not the kind of control its page holds there");
}

} // namespace kit
