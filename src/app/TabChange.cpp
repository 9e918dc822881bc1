#include "app/TabChange.h"

#include "shared/AppContext.h"
#include "ui/main_window/WindowPages.h"
#include "shared/HandlerBinding.h"
#include "kit/CheckBox.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TabPanel.h"
#include "kit/TextField.h"
#include "mcu/TabCommands.h"
#include "registers/AddressMap.h"
#include "script/record/Recorder.h"

namespace app {

namespace {

constexpr int McuTab = 0;
constexpr int MotorTab = 7;

} // namespace

void TabChange::change(shared::AppContext& c)
{
    const int tab = c.pages->tabs->value();
    const auto& mcuPage = c.pages->mcu;

    // The kit shows the page before this runs, so the bar-code field can take the focus.
    if (tab == McuTab && mcuPage.barCodeReader->value())
        mcuPage.barCode->setFocus();

    // A mapped address typed without Return or Tab is taken as it stands, so that leaving the
    // address map always shows the map as the fields hold it.
    registers::AddressMap::relabelAll(c);

    if (mcuPage.writeTabScript->value() && script::record::Recorder::isOn(c)) {
        const QString recorded = mcu::TabCommands::command(tab);
        if (!recorded.isEmpty())
            script::record::Recorder::record(c, {recorded, QString(), mcu::TabCommands::group()});
    }

    // The buttons' own handlers refuse in this state; showing them disabled says so at once.
    // Enabling them again is left to the role choice and the pin map.
    if (tab == MotorTab && mcuPage.slaveRole->value() && c.m.SELECT_SLAVE_COUNT == 0) {
        const auto& motorPage = c.pages->motor;
        motorPage.forcedStop->setEnabled(false);
        motorPage.execute->setEnabled(false);
    }

    // Every change restarts the interval the next recorded row measures, recorded or not.
    script::record::Recorder::tickMark(c);
}

void TabChange::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "TabPanel1_Change", &change);
}

} // namespace app
