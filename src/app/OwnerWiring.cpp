#include "app/OwnerWiring.h"

#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/Timer.h"
#include "peripherals/lcd/CharacterList.h"
#include "script/edit/LineEditorRows.h"
#include "ui/main_window/WindowPages.h"
#include "shared/AppContext.h"
#include "transport/PacketArea.h"

namespace app {

// The transport gets its own controls, and the parts below a tab ask the tab's own controls
// through these.
void wireOwners(shared::AppContext& c)
{
    c.packetControls = &c.pages->packet;
    auto& asked = c.asked;
    auto& replies = c.replies;
    asked.raspiMaster = [](const shared::AppContext& ctx) { return ctx.pages->mcu.raspiMaster->value(); };
    asked.characterEntry = &peripherals::lcd::CharacterList::takeFromScript;
    asked.recordedRow = &script::edit::LineEditorRows::load;
    replies.portExecute = [](shared::AppContext& ctx, bool on) { ctx.pages->pio.execute->setEnabled(on); };
    replies.registerExecute = [](shared::AppContext& ctx, bool on) {
        ctx.pages->registers.execute->setEnabled(on);
    };
    replies.stopPlayStep = [](shared::AppContext& ctx) { ctx.pages->script.stepTimer->stop(); };
    replies.reloadBinaryList = [](shared::AppContext& ctx) {
        const auto& area = ctx.pages->script;
        area.loadBinaryList->push();
        area.binaryList->setListIndex(0);
    };
    replies.requestClosed = [](shared::AppContext& ctx, const QString& request) {
        // With "Conv.Bin." ticked, a closed request's text joins the converted codes, numbered on.
        const auto& area = ctx.pages->script;
        if (area.convertBinary->value())
            area.convertedCodes->addRow({QString::number(area.convertedCodes->listCount() + 1), request});
    };
}

void releaseOwners(shared::AppContext& c)
{
    c.packetControls = nullptr;
    c.asked = {};
    for (auto* notice : {&c.replies.portExecute, &c.replies.registerExecute})
        *notice = nullptr;
    for (auto* notice : {&c.replies.stopPlayStep, &c.replies.reloadBinaryList})
        *notice = nullptr;
    c.replies.requestClosed = nullptr;
}

} // namespace app
