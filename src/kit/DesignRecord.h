#pragma once

#include "kit/DesignParent.h"
#include "kit/DesignSlot.h"
#include "kit/Kind.h"

#include <string>

namespace kit {

// One control's design data: one row of a page's table.
//
// `text` is the caption or text; for a popup its items separated by '\n' (a final '\n' adds no
// item); for a list box its column headings separated by '\t'; for the tab panel its page captions
// and for a segmented control its segment titles, each separated by '\n'.
//
// `props` lists what differs from the kind defaults as blank-separated Key=value pairs, using the
// design vocabulary's property names: "Enabled=false Bold=true TextColor=0xFF0000
// ColumnWidths=\"60,50\"". A key the kit does not know fails the build.
//
// `events` names the bound events, blank-separated ("Action", "KeyDown", "Up Down"); each binds
// the handler <name>_<event>.
//
// `parent` is the window (""), the tab panel (`DesignParent::tabPanel()`) or a group box, named by
// the page member that its own, earlier row fills: `kit::in(pages.spi.transferData)`.
//
// `into` is the page member the builder fills with the control as it makes it.
struct DesignRecord
{
    std::string name;
    Kind kind = Kind::Label;
    DesignParent parent;
    int page = 0; // page of the tab panel counted from 1; 0 = not on the tab panel
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string text;
    std::string props;
    std::string events;
    int tabIndex = -1;
    DesignSlot into{};
};

// The kind defaults a design table was made with.
enum class Defaults {
    Readouts, // TextField disabled and right-aligned, Label centred, PopupMenu and UpDownArrows disabled
    Inputs,   // every control enabled, text left-aligned
};

} // namespace kit
