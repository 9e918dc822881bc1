#include "shared/FieldEntries.h"

#include "shared/AppContext.h"
#include "kit/TextField.h"

#include <QString>

#include <utility>

namespace shared {

bool FieldEntries::confirm(AppContext& c, const std::vector<kit::TextField*>& fields)
{
    // One entry may write another field of the list: that field's typing is put back before its
    // own entry, so that it is taken too. One entry may also take another field's typing itself
    // (OCR1A's takes OCR1B's): that field, its entry over, is not taken a second time.
    std::vector<std::pair<kit::TextField*, QString>> typed;
    for (kit::TextField* field : fields)
        if (field->unconfirmed())
            typed.emplace_back(field, field->text());
    const quint64 began = kit::TextField::lastStamp();
    for (const auto& [field, text] : typed) {
        if (field->entryStamp() > began) {
            if (field->unconfirmed()) {
                c.play.noteEntryRefused();
                return false;
            }
            continue;
        }
        if (!field->unconfirmed())
            field->retype(text);
        if (!field->confirm()) {
            c.play.noteEntryRefused();
            return false;
        }
    }
    return true;
}

bool FieldEntries::confirmUnrecorded(AppContext& c, const std::vector<kit::TextField*>& fields)
{
    auto& m = c.m;
    const int recording = m.RECORD_AUTO_PLAY;
    const double mark = m.Temp_TICK_Time;
    m.RECORD_AUTO_PLAY = 0;
    const bool accepted = confirm(c, fields);
    m.RECORD_AUTO_PLAY = recording;
    m.Temp_TICK_Time = mark;
    return accepted;
}

bool FieldEntries::anyTyped(const std::vector<kit::TextField*>& fields)
{
    for (const kit::TextField* field : fields)
        if (field->unconfirmed())
            return true;
    return false;
}

std::vector<kit::TextField*> FieldEntries::lastTyped(kit::TextField& decimal,
                                                     const std::vector<kit::TextField*>& bytes)
{
    for (const kit::TextField* byte : bytes)
        if (byte->unconfirmed() && byte->editStamp() > decimal.editStamp())
            return bytes;
    if (decimal.unconfirmed())
        return {&decimal};
    return bytes;
}

} // namespace shared
