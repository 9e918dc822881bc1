#include "peripherals/motor/MechanicalFields.h"

#include "shared/AppContext.h"
#include "kit/HandlerTable.h"
#include "kit/Label.h"
#include "kit/TextField.h"
#include "peripherals/motor/MechanicalEntry.h"
#include "peripherals/motor/MechanicalWindow.h"
#include "peripherals/motor/Window2.h"
#include "registers/HexByteEntry.h"
#include "script/TextNumber.h"
#include "script/record/Recorder.h"
#include "shared/UserMessage.h"

namespace peripherals::motor {

const std::array<MechanicalField, MechanicalFields::Count>& MechanicalFields::fields()
{
    static const std::array<MechanicalField, Count> table = {{
        {"TextField1_KeyDown", 0, "Motor_00_deg_step_set", 0},
        {"TextField2_KeyDown", 1, "Motor_00_Gear_ratio_set", 0},
        {"TextField3_KeyDown", 2, "Motor_01_deg_step_set", 1},
        {"TextField4_KeyDown", 3, "Motor_01_Gear_ratio_set", 1},
        {"TextField5_KeyDown", 4, "Motor_02_deg_step_set", 2},
        {"TextField6_KeyDown", 5, "Motor_02_Gear_ratio_set", 2},
        {"TextField7_KeyDown", 6, "Motor_00_mm_step_set", -1},
        {"TextField8_KeyDown", 7, "Motor_01_mm_step_set", -1},
        {"TextField9_KeyDown", 8, "Motor_02_mm_step_set", -1},
    }};
    return table;
}

void MechanicalFields::bind(kit::HandlerTable& table, shared::AppContext& context, const Window2& window)
{
    for (const MechanicalField& f : fields())
        table.add(QLatin1String(f.handler),
                  [&context, &window, &f](kit::Control&, const kit::EventArgs& args) {
                      return keyDown(context, window.controls(), f, args.key);
                  });
}

bool MechanicalFields::keyDown(shared::AppContext& c, const MechanicalWindow& window,
                               const MechanicalField& f, const QString& key)
{
    if (!registers::HexByteEntry::endsEntry(key))
        return false;
    auto& field = *window.fields.at(std::size_t(f.index));
    const QString text = field.text();
    if (const MechanicalEntry::Verdict verdict = MechanicalEntry::check(text);
        verdict != MechanicalEntry::Accepted) {
        // The bad text stays in view until the message is closed.
        shared::showMessage(c, MechanicalEntry::message(verdict));
        field.setText(QString());
        field.refuseEntry();
        return false;
    }
    if (f.motor >= 0) {
        // The partner field is taken as it stands, confirmed or not: the motor's step angle and
        // gear ratio are its two fields.
        const auto motor = std::size_t(f.motor);
        const QString angle = window.fields[2 * motor]->text();
        const QString ratio = window.fields[2 * motor + 1]->text();
        if (!angle.isEmpty() && !ratio.isEmpty())
            window.finalAngles[motor]->setText(script::TextNumber::realText(
                script::TextNumber::value(angle) * script::TextNumber::value(ratio)));
    }
    if (script::record::Recorder::isOn(c))
        script::record::Recorder::append(c, QLatin1String(f.command), text);
    return false;
}

} // namespace peripherals::motor
