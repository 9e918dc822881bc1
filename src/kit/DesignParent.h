#pragma once

#include <string>
#include <string_view>

namespace kit {

class Control;
class DesignSlot;
class Form;
class GroupBox;

// What a design row's control is laid on: the window (""), the form's tab panel
// (`DesignParent::tabPanel()`), or a group box, named by the page member its own row fills
// (`kit::in(page.box)`), so that a misspelt box fails to compile. Any other name fails to compile too.
class DesignParent
{
public:
    constexpr DesignParent() = default;
    consteval DesignParent(const char* name) { windowOnly(name); }
    explicit DesignParent(GroupBox*& box) : box_(&box) {}

    static constexpr DesignParent tabPanel()
    {
        DesignParent p;
        p.onTabPanel_ = true;
        return p;
    }

    // The control it stands for in `form`, nullptr for the window. Throws FormError naming
    // `child` when the tab panel or the group box is not built yet.
    Control* resolve(const Form& form, const std::string& child) const;

    // For reading the rows as data.
    bool isWindow() const { return !onTabPanel_ && !box_; }
    bool isTabPanel() const { return onTabPanel_; }
    bool isGroupBox() const { return box_ != nullptr; }
    bool isFilledBy(const DesignSlot& slot) const;

private:
    static consteval void windowOnly(const char* name)
    {
        if (std::string_view(name) != "")
            throw "a control is laid on the window (\"\"), DesignParent::tabPanel() or kit::in(page.box)";
    }

    bool onTabPanel_ = false;
    GroupBox* const* box_ = nullptr;
};

// The design row's parent for a group box that a page member holds: `kit::in(page.transferData)`.
inline DesignParent in(GroupBox*& box)
{
    return DesignParent(box);
}

} // namespace kit
