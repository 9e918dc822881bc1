#include "peripherals/motor/MechanicalFields.h"

#include "shared/AppContext.h"
#include "kit/HandlerTable.h"
#include "kit/Label.h"
#include "kit/TextField.h"
#include "peripherals/motor/MechanicalEntry.h"
#include "registers/HexByteEntry.h"
#include "script/TextNumber.h"
#include "script/record/Recorder.h"
#include "shared/UserMessage.h"

namespace peripherals::motor {

const std::vector<MechanicalField>& MechanicalFields::fields()
{
    static const std::vector<MechanicalField> table = {
        {"TextField1", "Motor_00_deg_step_set", "Label14", "TextField1", "TextField2"},
        {"TextField2", "Motor_00_Gear_ratio_set", "Label14", "TextField1", "TextField2"},
        {"TextField3", "Motor_01_deg_step_set", "Label15", "TextField3", "TextField4"},
        {"TextField4", "Motor_01_Gear_ratio_set", "Label15", "TextField3", "TextField4"},
        {"TextField5", "Motor_02_deg_step_set", "Label16", "TextField5", "TextField6"},
        {"TextField6", "Motor_02_Gear_ratio_set", "Label16", "TextField5", "TextField6"},
        {"TextField7", "Motor_00_mm_step_set", nullptr, nullptr, nullptr},
        {"TextField8", "Motor_01_mm_step_set", nullptr, nullptr, nullptr},
        {"TextField9", "Motor_02_mm_step_set", nullptr, nullptr, nullptr},
    };
    return table;
}

void MechanicalFields::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    for (const MechanicalField& f : fields())
        table.add(QLatin1String(f.field) + QLatin1String("_KeyDown"),
                  [&context, &f](kit::Control& control, const kit::EventArgs& args) {
                      return keyDown(context, control.form(), f, args.key);
                  });
}

bool MechanicalFields::keyDown(shared::AppContext& c, kit::Form& window, const MechanicalField& f,
                               const QString& key)
{
    if (!registers::HexByteEntry::endsEntry(key))
        return false;
    auto& field = window.get<kit::TextField>(QLatin1String(f.field));
    const QString text = field.text();
    if (const MechanicalEntry::Verdict verdict = MechanicalEntry::check(text);
        verdict != MechanicalEntry::Accepted) {
        // The bad text stays in view until the message is closed.
        shared::showMessage(c, MechanicalEntry::message(verdict));
        field.setText(QString());
        field.refuseEntry();
        return false;
    }
    if (f.label) {
        // The partner field is taken as it stands, confirmed or not.
        const QString angle = window.get<kit::TextField>(QLatin1String(f.angleField)).text();
        const QString ratio = window.get<kit::TextField>(QLatin1String(f.ratioField)).text();
        if (!angle.isEmpty() && !ratio.isEmpty())
            window.get<kit::Label>(QLatin1String(f.label))
                .setText(script::TextNumber::realText(script::TextNumber::value(angle) *
                                                      script::TextNumber::value(ratio)));
    }
    if (script::record::Recorder::isOn(c))
        script::record::Recorder::append(c, QLatin1String(f.command), text);
    return false;
}

} // namespace peripherals::motor
