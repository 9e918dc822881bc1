#pragma once

#include "shared/Module1.h"
#include "kit/PopupMenu.h"
#include "support/AppRig.h"

#include <QComboBox>
#include <QStringList>

#include <array>

namespace testsupport {

// A temporary register as the user sees it, written out name by name so that tests check the
// program's own table instead of trusting it. Byte fields [31:24] first.
struct TempRegisterNames
{
    const char* stem;
    std::array<const char*, 4> bytes;
    const char* decimal;
    const char* width; // nullptr: MREG
    const char* shift;
    const char* step;
    QString shared::Module1::*previous;
};

// TREG0-TREG3, then MREG.
inline const std::array<TempRegisterNames, 5>& tempRegisterNames()
{
    using M = shared::Module1;
    static const std::array<TempRegisterNames, 5> names = {{
        {"TREG0",
         {"TextField162", "TextField163", "TextField164", "TextField165"},
         "TextField199",
         "PopupMenu69",
         "UpDownArrows2",
         "UpDownArrows3",
         &M::Prebious_val_str_Treg0},
        {"TREG1",
         {"TextField166", "TextField167", "TextField168", "TextField77"},
         "TextField200",
         "PopupMenu70",
         "UpDownArrows4",
         "UpDownArrows5",
         &M::Prebious_val_str_Treg1},
        {"TREG2",
         {"TextField183", "TextField184", "TextField185", "TextField186"},
         "TextField201",
         "PopupMenu71",
         "UpDownArrows6",
         "UpDownArrows7",
         &M::Prebious_val_str_Treg2},
        {"TREG3",
         {"TextField187", "TextField198", "TextField169", "TextField78"},
         "TextField202",
         "PopupMenu72",
         "UpDownArrows8",
         "UpDownArrows9",
         &M::Prebious_val_str_Treg3},
        {"MREG",
         {"TextField210", "TextField211", "TextField212", "TextField213"},
         "TextField214",
         nullptr,
         nullptr,
         nullptr,
         nullptr},
    }};
    return names;
}

// Recording on, with the tick mark at now: the next row's Ticks count from here.
inline void recordOn(AppRig& rig)
{
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.m().Temp_TICK_Time = double(rig.fakes.clock.ticks());
}

// The user's choice from a popup's list, as the framework reports it.
inline void choose(AppRig& rig, const char* popup, int index)
{
    emit static_cast<QComboBox*>(rig.get<kit::PopupMenu>(popup).widget())->activated(index);
}

inline QStringList texts(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* t : items)
        out << QString::fromUtf8(t);
    return out;
}

} // namespace testsupport
