#include "kit/DesignParent.h"

#include "kit/DesignSlot.h"
#include "kit/FormError.h"
#include "kit/GroupBox.h"

namespace kit {

QString DesignParent::nameFor(const std::string& child) const
{
    if (!box_)
        return QString::fromLatin1(name_);
    if (!*box_)
        throw FormError(child + " is laid on a group box that is not built yet");
    return (*box_)->name();
}

bool DesignParent::isFilledBy(const DesignSlot& slot) const
{
    return box_ && slot.fills(box_);
}

} // namespace kit
