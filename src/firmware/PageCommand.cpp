#include "firmware/PageCommand.h"

#include "shared/AppContext.h"
#include "ui/main_window/WindowPages.h"
#include "firmware/FirmwareTexts.h"
#include "firmware/OutputTail.h"
#include "kit/CheckBox.h"
#include "kit/Control.h"
#include "kit/PopupMenu.h"
#include "kit/TextArea.h"
#include "platform/ShellRunner.h"
#include "script/files/ScriptFileStore.h"
#include "transport/PacketArea.h"

#include <array>
#include <utility>

namespace firmware {

namespace {

struct KindRow
{
    PageCommand::Kind kind;
    const char* noun;               // who ends, in the end line and the leaving notice
    QString (*startedNotice)();     // null: the output box is left empty for the output
    QString (*inProgressMessage)(); // the refusal while it runs
    QString (*boxRefusal)();        // the command box's refusal while it runs, in the output box
    int limitMs;                    // negative: none
};

const KindRow kinds[] = {
    {PageCommand::Kind::Programmer, "programmer", &FirmwareTexts::startedNotice,
     &FirmwareTexts::inProgressMessage, &FirmwareTexts::programmerRunningBoxNotice,
     PageCommand::ProgrammerLimitMs},
    {PageCommand::Kind::Typed, "command", nullptr, &FirmwareTexts::commandRunningMessage,
     &FirmwareTexts::commandRunningBoxNotice, -1},
};

const KindRow& rowOf(PageCommand::Kind kind)
{
    for (const KindRow& row : kinds)
        if (row.kind == kind)
            return row;
    return kinds[0];
}

const KindRow& runningRow(const shared::AppContext& c)
{
    return rowOf(c.programmerTyped ? PageCommand::Kind::Typed : PageCommand::Kind::Programmer);
}

// Taken from the user while a command runs (the port chooser, which connects, and arming an
// update); only those that were enabled are given back.
std::array<kit::Control*, 2> lockedWhileRunning(const shared::AppContext& c)
{
    return {c.packetArea().ports, c.pages->firmware.armUpdate};
}

void showOutput(shared::AppContext& c, const QString& text)
{
    auto& output = *c.pages->firmware.output;
    output.appendText(text);
    // However much a command prints, the box keeps its end, and says at its top that the start went.
    const int dropped = OutputTail::dropCount(
        output.length(), [&output](int position) { return output.lineStartFrom(position); });
    if (dropped > 0)
        output.replaceStart(dropped, FirmwareTexts::droppedStartNotice() + QLatin1Char('\n'));
    output.scrollToEnd();
}

// A notice of the page's own, on a line of its own whatever the command left unfinished.
void showNotice(shared::AppContext& c, const QString& notice)
{
    const QString shown = c.pages->firmware.output->text();
    showOutput(c, (shown.isEmpty() || shown.endsWith(QLatin1Char('\n')) ? QString() : QStringLiteral("\n")) +
                      notice + QLatin1Char('\n'));
}

void lockControls(shared::AppContext& c)
{
    c.programmerLocked.clear();
    for (kit::Control* control : lockedWhileRunning(c)) {
        if (control->enabled()) {
            control->setEnabled(false);
            c.programmerLocked.push_back(control);
        }
    }
}

void ended(shared::AppContext& c, const platform::ShellEnd& end)
{
    const QString noun = QLatin1String(runningRow(c).noun);
    c.programmerRunning = false;
    for (kit::Control* control : std::as_const(c.programmerLocked))
        control->setEnabled(true);
    c.programmerLocked.clear();
    showNotice(c, FirmwareTexts::endedLine(end, noun));
    if (const auto leave = std::exchange(c.leaveAfterProgrammer, nullptr))
        leave();
}

} // namespace

void PageCommand::start(shared::AppContext& c, Kind kind, const QString& commandLine)
{
    auto* shell = c.services.shell;
    if (!shell)
        return;
    const KindRow& row = rowOf(kind);
    c.programmerRunning = true;
    c.programmerTyped = kind == Kind::Typed;
    lockControls(c);
    c.pages->firmware.output->setText(QString());
    if (row.startedNotice)
        showNotice(c, row.startedNotice());
    platform::ShellRunner::Watch watch;
    watch.output = [&c](const QString& text) { showOutput(c, text); };
    if (row.limitMs >= 0)
        watch.pastLimit = [&c] { showNotice(c, FirmwareTexts::stillRunningNotice()); };
    watch.ended = [&c](const platform::ShellEnd& end) { ended(c, end); };
    shell->start(commandLine, row.limitMs, std::move(watch));
}

bool PageCommand::refusedToStart(shared::AppContext& c, Kind kind)
{
    const bool playing = c.m.SET_PON == 1;
    const bool scanning = c.m.SLAVE_SCAN_MODE == 1;
    if (!running(c) && !playing && !scanning)
        return false;
    // The command box says what it has to say in its output box, never in a message box.
    if (kind == Kind::Typed) {
        showNotice(c, running(c) ? runningRow(c).boxRefusal()
                      : playing  ? FirmwareTexts::playRunningBoxNotice()
                                 : FirmwareTexts::scanRunningBoxNotice());
    } else if (running(c)) {
        tellRunning(c);
    } else {
        script::files::ScriptFileStore::tell(c, playing ? FirmwareTexts::playRunningMessage()
                                                        : FirmwareTexts::scanRunningMessage());
    }
    return true;
}

bool PageCommand::running(const shared::AppContext& c)
{
    return c.programmerRunning;
}

void PageCommand::tellRunning(shared::AppContext& c)
{
    script::files::ScriptFileStore::tell(c, runningRow(c).inProgressMessage());
}

bool PageCommand::leaveWhenEnded(shared::AppContext& c, std::function<void()> leave)
{
    if (!c.programmerRunning)
        return false;
    if (!c.leaveAfterProgrammer) {
        showNotice(c, FirmwareTexts::leavingNotice(QLatin1String(runningRow(c).noun)));
        c.leaveAfterProgrammer = std::move(leave);
    }
    return true;
}

} // namespace firmware
