#include "peripherals/adc/AdcPage.h"

#include "kit/CheckBox.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/Slider.h"
#include "kit/TextField.h"
#include "peripherals/adc/AdcCommandTable.h"
#include "peripherals/adc/AdcSettings.h"
#include "shared/AppContext.h"
#include "shared/ResolvedControl.h"

namespace peripherals::adc {

namespace {

using shared::resolvedControl;

std::vector<AdcPage::RadioControls> radioRows(const kit::Form& f)
{
    std::vector<AdcPage::RadioControls> rows;
    for (const AdcRadio& r : AdcCommandTable::radios())
        rows.push_back(
            {resolvedControl<kit::RadioButton>(f, r.control), resolvedControl<kit::TextField>(f, r.field)});
    return rows;
}

std::vector<kit::CheckBox*> channelBoxRows(const kit::Form& f)
{
    std::vector<kit::CheckBox*> rows;
    for (const AdcChannel& ch : AdcCommandTable::channels())
        rows.push_back(ch.box ? &resolvedControl<kit::CheckBox>(f, ch.box) : nullptr);
    return rows;
}

std::array<kit::TextField*, 3> enteredFields(const kit::Form& f)
{
    const auto& entries = AdcSettings::entries();
    std::array<kit::TextField*, 3> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = &resolvedControl<kit::TextField>(f, entries.at(qsizetype(i)).field);
    return fields;
}

} // namespace

AdcPage::AdcPage(const kit::Form& f)
    : channel(resolvedControl<kit::PopupMenu>(f, "PopupMenu7")),
      destination(resolvedControl<kit::PopupMenu>(f, "PopupMenu8")),
      divider(resolvedControl<kit::PopupMenu>(f, "PopupMenu5")),
      burst(resolvedControl<kit::TextField>(f, "TextField6")),
      voltage(resolvedControl<kit::TextField>(f, "TextField8")),
      cycle(resolvedControl<kit::TextField>(f, "TextField7")),
      cycleSlider(resolvedControl<kit::Slider>(f, "Slider2")),
      rate(resolvedControl<kit::Label>(f, "Label33")),
      start(resolvedControl<kit::PushButton>(f, "PushButton6")),
      stop(resolvedControl<kit::PushButton>(f, "PushButton4")),
      oneTime(resolvedControl<kit::RadioButton>(f, "RadioButton9")), radios(radioRows(f)),
      channelBoxes(channelBoxRows(f)), entered(enteredFields(f))
{
}

const AdcPage::RadioControls& AdcPage::radio(const AdcRadio& row) const
{
    return shared::heldFor(radios, AdcCommandTable::radios(), row);
}

kit::CheckBox* AdcPage::channelBox(const AdcChannel& row) const
{
    return shared::heldFor(channelBoxes, AdcCommandTable::channels(), row);
}

const AdcPage& AdcPage::of(const shared::AppContext& c)
{
    return *c.adcPage;
}

} // namespace peripherals::adc
