#include "kit/PopupMenuBox.h"

namespace kit {

void PopupMenuBox::showPopup()
{
    // Before the framework's own showing: it sizes the list by the items there are, and shows
    // nothing at all for a box that has none yet.
    if (aboutToDropDown_)
        aboutToDropDown_();
    QComboBox::showPopup();
}

} // namespace kit
