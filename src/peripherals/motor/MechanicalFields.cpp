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
        {"TextField1", "Motor_00_deg_step_set", "Label14", "TextField1", "TextField2"},
        {"TextField2", "Motor_00_Gear_ratio_set", "Label14", "TextField1", "TextField2"},
        {"TextField3", "Motor_01_deg_step_set", "Label15", "TextField3", "TextField4"},
        {"TextField4", "Motor_01_Gear_ratio_set", "Label15", "TextField3", "TextField4"},
        {"TextField5", "Motor_02_deg_step_set", "Label16", "TextField5", "TextField6"},
        {"TextField6", "Motor_02_Gear_ratio_set", "Label16", "TextField5", "TextField6"},
        {"TextField7", "Motor_00_mm_step_set", nullptr, nullptr, nullptr},
        {"TextField8", "Motor_01_mm_step_set", nullptr, nullptr, nullptr},
        {"TextField9", "Motor_02_mm_step_set", nullptr, nullptr, nullptr},
    }};
    return table;
}

void MechanicalFields::bind(kit::HandlerTable& table, shared::AppContext& context, const Window2& window)
{
    for (const MechanicalField& f : fields())
        table.add(QLatin1String(f.field) + QLatin1String("_KeyDown"),
                  [&context, &window, &f](kit::Control&, const kit::EventArgs& args) {
                      return keyDown(context, window.controls(), f, args.key);
                  });
}

bool MechanicalFields::keyDown(shared::AppContext& c, const MechanicalWindow& window,
                               const MechanicalField& f, const QString& key)
{
    if (!registers::HexByteEntry::endsEntry(key))
        return false;
    const MechanicalWindow::FieldControls& controls = window.field(f);
    auto& field = controls.field;
    const QString text = field.text();
    if (const MechanicalEntry::Verdict verdict = MechanicalEntry::check(text);
        verdict != MechanicalEntry::Accepted) {
        // The bad text stays in view until the message is closed.
        shared::showMessage(c, MechanicalEntry::message(verdict));
        field.setText(QString());
        field.refuseEntry();
        return false;
    }
    if (controls.finalAngle) {
        // The partner field is taken as it stands, confirmed or not.
        const QString angle = controls.stepAngle->text();
        const QString ratio = controls.gearRatio->text();
        if (!angle.isEmpty() && !ratio.isEmpty())
            controls.finalAngle->setText(script::TextNumber::realText(script::TextNumber::value(angle) *
                                                                      script::TextNumber::value(ratio)));
    }
    if (script::record::Recorder::isOn(c))
        script::record::Recorder::append(c, QLatin1String(f.command), text);
    return false;
}

} // namespace peripherals::motor
