/*
 * Turns a Kind into the text of its enumerator's name, through one switch that holds no state.
 */
#include "kit/Kind.h"

namespace kit {

QString kindName(Kind kind)
{
    // There is no default case, so a compiler that checks switches over enums can warn when an
    // enumerator added to Kind has no case here.
    switch (kind) {
    case Kind::Label: return QStringLiteral("Label");
    case Kind::TextField: return QStringLiteral("TextField");
    case Kind::TextArea: return QStringLiteral("TextArea");
    case Kind::PushButton: return QStringLiteral("PushButton");
    case Kind::CheckBox: return QStringLiteral("CheckBox");
    case Kind::RadioButton: return QStringLiteral("RadioButton");
    case Kind::PopupMenu: return QStringLiteral("PopupMenu");
    case Kind::GroupBox: return QStringLiteral("GroupBox");
    case Kind::Slider: return QStringLiteral("Slider");
    case Kind::TabPanel: return QStringLiteral("TabPanel");
    case Kind::UpDownArrows: return QStringLiteral("UpDownArrows");
    case Kind::Listbox: return QStringLiteral("Listbox");
    case Kind::SegmentedControl: return QStringLiteral("SegmentedControl");
    case Kind::Separator: return QStringLiteral("Separator");
    case Kind::DisclosureTriangle: return QStringLiteral("DisclosureTriangle");
    case Kind::ProgressBar: return QStringLiteral("ProgressBar");
    case Kind::Timer: return QStringLiteral("Timer");
    case Kind::SerialPort: return QStringLiteral("SerialPort");
    }
    // Reached only by a value that matches no case, such as an integer cast to Kind from outside
    // the enumerators; the caller then gets "?" rather than an empty string.
    return QStringLiteral("?");
}

} // namespace kit
