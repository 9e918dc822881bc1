/*
 * Lists the kinds of control and declares kindName, which needs a case for each enumerator to name
 * it.
 */
#pragma once

#include <QString>

namespace kit {

enum class Kind {
    Label,
    TextField,
    TextArea,
    PushButton,
    CheckBox,
    RadioButton,
    PopupMenu,
    GroupBox,
    Slider,
    TabPanel,
    UpDownArrows,
    Listbox,
    SegmentedControl,
    Separator,
    DisclosureTriangle,
    ProgressBar,
    Timer,
    SerialPort,
};

QString kindName(Kind kind);

} // namespace kit
