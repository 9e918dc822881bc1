#include "panel_replay/NoPushReplayers.h"

#include "shared/AppContext.h"
#include "shared/HandlerBinding.h"
#include "kit/HandlerTable.h"
#include "kit/Listbox.h"
#include "registers/HexByteEntry.h"
#include "ui/main_window/WindowPages.h"
#include "script/play/Continuation.h"
#include "script/play/Executor.h"
#include "script/play/PlayTexts.h"
#include "script/record/Recorder.h"
#include "panel_replay/NoPushTables.h"
#include "panel_replay/PanelNoPushTables.h"
#include "script/replay/ReplayEngine.h"
#include "shared/UserMessage.h"

#include <iterator>

namespace script::replay {

namespace {

struct Replayer
{
    const char* handler;
    NoPushTable table;
};

const Replayer replayers[] = {
    {"PushButton61_Action", {&NoPushTables::mcu, NoPushTable::Miss::Continue}},      // MCU No Push
    {"PushButton64_Action", {&NoPushTables::reg, NoPushTable::Miss::Continue}},      // REG No Push
    {"PushButton65_Action", {&NoPushTables::adr, NoPushTable::Miss::Continue}},      // Adr. No Push
    {"PushButton81_Action", {&NoPushTables::reg2, NoPushTable::Miss::Continue}},     // REG No Push 2
    {"PushButton66_Action", {&PanelNoPushTables::pio, NoPushTable::Miss::Continue}}, // PIO No Push
    {"PushButton67_Action", {&PanelNoPushTables::spi, NoPushTable::Miss::Continue}}, // SPI No Push
    // ADC No Push has always answered a name it does not know, and played on.
    {"PushButton68_Action", {&PanelNoPushTables::adc, NoPushTable::Miss::Notice, " !!  "}},
    {"PushButton69_Action", {&PanelNoPushTables::pwm, NoPushTable::Miss::Continue}}, // PWM No Push
    {"PushButton70_Action", {&PanelNoPushTables::lcd, NoPushTable::Miss::Continue}}, // LCD No Push
};

} // namespace

std::vector<const QList<ReplayAction>*> NoPushReplayers::tables()
{
    std::vector<const QList<ReplayAction>*> out;
    for (const Replayer& r : replayers)
        out.push_back(&r.table.actions());
    return out;
}

void NoPushReplayers::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    for (const Replayer& r : replayers) {
        const NoPushTable* t = &r.table;
        table.add(QLatin1String(r.handler), [&context, t](kit::Control&, const kit::EventArgs&) {
            replay(context, *t);
            return false;
        });
    }
    // Binary No Push: no panel writes its group; a loaded row of it is passed over. Burst No Push
    // follows an unrecognised group, whose play is already over.
    shared::bindPlain(table, context, "PushButton63_Action", &play::Continuation::step);
    shared::bindPlain(table, context, "PushButton80_Action", &play::Continuation::step);
}

void NoPushReplayers::replay(shared::AppContext& c, const NoPushTable& table)
{
    const auto& list = *c.pages->script.scriptList;
    const int row = c.m.EXECUTING_LIST_LINE;
    const bool inList = row >= 0 && row < list.listCount();
    const QString command = inList ? list.cell(row, record::Command) : QString();
    const ReplayAction* found = inList ? ReplayEngine::find(table.actions(), command) : nullptr;

    ReplayOutcome outcome = ReplayOutcome::Done;
    c.play.takeEntryRefused();
    if (found)
        outcome = ReplayEngine::perform(c, *found, row);
    else if (inList && table.miss == NoPushTable::Miss::Unrecognised)
        outcome = ReplayOutcome::Unrecognised;
    else if (inList && table.miss == NoPushTable::Miss::Notice)
        shared::showMessage(c, QString::fromUtf8(table.notice));

    switch (outcome) {
    case ReplayOutcome::Refused: {
        const QString val1 = list.cell(row, record::Val1);
        const ReplayAction& action = *found;
        play::Executor::endWithMessages(
            c, play::PlayTexts::refused(),
            action.refusal ? action.refusal(val1) : QStringList{registers::HexByteEntry::rejectedMessage()});
        return;
    }
    case ReplayOutcome::Unrecognised:
        play::Executor::endWithMessage(c, play::PlayTexts::unrecognised(), play::PlayTexts::unrecognisedGroupMessage(command, row));
        return;
    case ReplayOutcome::Done:
        // The row's control took a text the user left typed through its entry, which refused it
        // and showed why: the row did nothing, and the play ends on it rather than go on without it.
        if (c.play.takeEntryRefused()) {
            play::Executor::endWithMessages(c, play::PlayTexts::refused(), {});
            return;
        }
        break;
    }
    if (play::Continuation::rowHoldsPlay(c)) {
        if (c.m.SET_PON == 1)
            c.m.EXECUTION_ENABLE = 0;
        return;
    }
    play::Continuation::step(c);
}

} // namespace script::replay
