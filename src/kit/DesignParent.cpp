#include "kit/DesignParent.h"

#include "kit/DesignSlot.h"
#include "kit/Form.h"
#include "kit/FormError.h"
#include "kit/GroupBox.h"
#include "kit/TabPanel.h"

namespace kit {

Control* DesignParent::resolve(const Form& form, const std::string& child) const
{
    if (onTabPanel_) {
        if (!form.tabPanel())
            throw FormError(child + " is laid on the tab panel, which is not built yet");
        return form.tabPanel();
    }
    if (!box_)
        return nullptr;
    if (!*box_)
        throw FormError(child + " is laid on a group box that is not built yet");
    return *box_;
}

bool DesignParent::isFilledBy(const DesignSlot& slot) const
{
    return box_ && slot.fills(box_);
}

} // namespace kit
