#pragma once

#include <QComboBox>

#include <functional>

namespace kit {

// The combo box a popup menu shows its items in. It tells its owner just before its list drops
// down, whichever way the user opened it (a click, F4, Alt+Down), so the items can be brought up to
// date before anyone sees them.
class PopupMenuBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

    void setAboutToDropDown(std::function<void()> handler) { aboutToDropDown_ = std::move(handler); }
    void showPopup() override;

private:
    std::function<void()> aboutToDropDown_;
};

} // namespace kit
