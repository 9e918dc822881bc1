#include "registers/HexByteField.h"

#include "kit/TextField.h"
#include "registers/HexByteEntry.h"
#include "script/record/Recorder.h"
#include "shared/UserMessage.h"

namespace registers {

bool HexByteField::keyDown(shared::AppContext& c, kit::TextField& field, script::record::RecordedRow row,
                           const QString& key, const std::function<void(const QString&)>& accepted)
{
    // The key is never consumed: Tab still moves the focus on, after a refusal too.
    if (!HexByteEntry::endsEntry(key))
        return false;
    const HexByteEntry::Result entry = HexByteEntry::check(field.text());
    if (entry.text != field.text())
        field.setText(entry.text);
    if (!entry.accepted) {
        field.refuseEntry();
        shared::showMessage(c, HexByteEntry::rejectedMessage());
        return false;
    }
    if (accepted)
        accepted(entry.text);
    if (script::record::Recorder::isOn(c)) {
        row.val1 = entry.text;
        row.bitWidth = QStringLiteral("8");
        script::record::Recorder::record(c, row);
    }
    script::record::Recorder::tickMark(c);
    return false;
}

} // namespace registers
