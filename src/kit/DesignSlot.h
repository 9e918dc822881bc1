#pragma once

namespace kit {

class Control;

// Throws FormError: `control` is not of the kind its page member holds.
[[noreturn]] void wrongKindForSlot(const Control& control);

// Where the builder puts the control a design row makes: a page's member, typed as the control it
// must hold. An empty slot fills nothing.
class DesignSlot
{
public:
    DesignSlot() = default;
    template <class T> explicit DesignSlot(T*& member) : member_(&member), fill_(&fillAs<T>) {}

    // Throws FormError naming the control when it is not of the member's kind.
    void fill(Control& control) const
    {
        if (fill_)
            fill_(member_, control);
    }
    // Whether this slot fills the member at `member`.
    bool fills(const void* member) const { return member && member == member_; }

private:
    template <class T> static void fillAs(void* member, Control& control)
    {
        auto* typed = dynamic_cast<T*>(&control);
        if (!typed)
            wrongKindForSlot(control);
        *static_cast<T**>(member) = typed;
    }

    void* member_ = nullptr;
    void (*fill_)(void*, Control&) = nullptr;
};

// The design row's slot for a page's member: `kit::into(page.scan)`.
template <class T> DesignSlot into(T*& member)
{
    return DesignSlot(member);
}

} // namespace kit
