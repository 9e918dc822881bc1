#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace kit {

class DesignSlot;
class GroupBox;

// What a design row's control is laid on: the window (""), the tab panel ("TabPanel1"), or a
// group box, named by the page member its own row fills (`kit::in(page.box)`), so that a
// misspelt box fails to compile. Any other name fails to compile too.
class DesignParent
{
public:
    constexpr DesignParent() = default;
    consteval DesignParent(const char* name) : name_(fixed(name)) {}
    explicit DesignParent(GroupBox*& box) : box_(&box) {}

    // The name the control is placed under. Throws FormError naming `child` when the group box
    // is not built yet.
    QString nameFor(const std::string& child) const;

    // For reading the rows as data: the window's or the tab panel's name ("" for a group box),
    // and whether `slot` is the member that holds the group box.
    std::string_view fixedName() const { return name_; }
    bool isGroupBox() const { return box_ != nullptr; }
    bool isFilledBy(const DesignSlot& slot) const;

private:
    static consteval const char* fixed(const char* name)
    {
        const std::string_view n(name);
        if (n != "" && n != "TabPanel1")
            throw "a group box is named by its page member: kit::in(page.box)";
        return name;
    }

    const char* name_ = "";
    GroupBox* const* box_ = nullptr;
};

// The design row's parent for a group box that a page member holds: `kit::in(page.transferData)`.
inline DesignParent in(GroupBox*& box)
{
    return DesignParent(box);
}

} // namespace kit
