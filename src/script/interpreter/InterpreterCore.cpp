#include "script/interpreter/InterpreterCore.h"

#include "shared/Module1.h"
#include "script/TextNumber.h"
#include "script/interpreter/InterpreterContextRecord.h"
#include "script/interpreter/InterpreterPanels.h"
#include "script/interpreter/InterpreterTable.h"
#include "script/interpreter/InterpreterTexts.h"
#include "script/interpreter/ScriptCommandTable.h"
#include "script/play/PlayTexts.h"
#include "script/record/Recorder.h"

#include <limits>

namespace script::interpreter {

namespace {

constexpr int IdleMode = 5;

int nextRow(int row) { return row == std::numeric_limits<int>::max() ? row : row + 1; }

} // namespace

InterpreterCore::InterpreterCore(shared::Module1& m, InterpreterTable& rows, InterpreterTable& labels,
                                 InterpreterPanels& panels)
    : m_(m), rows_(rows), labels_(labels), panels_(panels)
{
}

bool InterpreterCore::verdictGate(const shared::Module1& m)
{
    return m.RECORD_AUTO_PLAY == 1 || (m.Auto_Play_Mode >= 0 && m.Auto_Play_Mode <= 3);
}

void InterpreterCore::run()
{
    snap_ = panels_.snapshot();
    gate_ = verdictGate(m_);
    row_ = m_.EXECUTING_LIST_LINE;

    const QString name = rows_.cell(row_, record::Command);
    const ScriptCommand* command = ScriptCommandTable::find(name);
    panels_.enableInherit(command && command->kind == CommandKind::StartOfScript);

    if (command && command->chain() == CommandChain::FailTest) {
        failTest(*command);
        continuation();
        closing();
        return;
    }

    const std::optional<Pair> pair = pairOf(row_);
    if (!pair) {
        stop(name);
        return;
    }
    if (command && command->chain() == CommandChain::Flow) {
        if (!flow(*command, *pair)) {
            stop(name);
            return;
        }
        closing();
        return;
    }
    if (command)
        previousValueTest(*command);
    boundedAdvance();
    closing();
}

std::optional<InterpreterCore::Pair> InterpreterCore::pairOf(int row) const
{
    // Both labels of the pair must be rows of the label table: nothing is read outside it.
    const int label = TextNumber::truncated(rows_.cell(row, record::LabelNo));
    const int tableRows = labels_.rowCount();
    if (label < 0 || label >= tableRows)
        return std::nullopt;
    const bool opening = label % 2 == 0;
    const int partner = opening ? label + 1 : label - 1;
    if (partner < 0 || partner >= tableRows)
        return std::nullopt;
    if (opening)
        return Pair{label, row, rowOfLabel(partner)};
    return Pair{label, rowOfLabel(partner), row};
}

int InterpreterCore::rowOfLabel(int label) const
{
    return TextNumber::truncated(labels_.cell(label, LabelRowColumn));
}

void InterpreterCore::failTest(const ScriptCommand& command)
{
    if (command.kind == CommandKind::ClearFailCount) {
        snap_.failCount = 0;
        panels_.showFailCleared();
        return;
    }
    const bool failed = ScriptCommand::holds(command.relation, snap_.operand(command.left), snap_.operand(command.right));
    if (failed) {
        raiseFailCount();
        panels_.showFailRaised(snap_.failCount);
    }
    if (gate_)
        rows_.setCell(row_, record::Result, failed ? QStringLiteral("FAIL") : QStringLiteral("PASS"));
}

bool InterpreterCore::flow(const ScriptCommand& command, const Pair& pair)
{
    const bool holds =
        ScriptCommand::holds(command.relation, snap_.operand(command.left), snap_.operand(command.right));
    int target = row_;
    switch (command.kind) {
    case CommandKind::While: target = holds ? row_ + 1 : nextRow(pair.closing); break;
    case CommandKind::If: target = holds ? row_ + 1 : pair.closing; break;
    case CommandKind::GoToLabelLine: target = pair.closing; break;
    case CommandKind::EndWhile: target = pair.opening; break;
    case CommandKind::StepOn: boundedAdvance(); return true;
    case CommandKind::NextValue: nextValue(command); return true;
    case CommandKind::StartOfScript: return startOfScript(pair);
    case CommandKind::EndOfScript: endOfScript(pair); return true;
    default: return true;
    }
    // A broken pair (a head carrying an odd label, a closing row an even one) names the row
    // itself: running it again would do the same thing for ever.
    if (target == row_)
        return false;
    m_.EXECUTING_LIST_LINE = target;
    return true;
}

void InterpreterCore::nextValue(const ScriptCommand& command)
{
    const int reg = ScriptCommand::registerIndex(command.left);
    const int destination = row_ + 1;
    // The last row has no row after it to assign to.
    if (destination < rows_.rowCount()) {
        const QString width = rows_.cell(destination, record::BitWidth);
        if (command.byte < 0) {
            if (width.isEmpty())
                rows_.setCell(destination, record::Val1, QString::number(snap_.value[std::size_t(reg)]));
            else
                panels_.message(InterpreterTexts::decimalIntoHexMessage());
        } else {
            if (width == QLatin1String("8"))
                rows_.setCell(destination, record::Val1, panels_.byteField(reg, command.byte));
            else
                panels_.message(InterpreterTexts::hexIntoDecimalMessage());
        }
    }
    m_.EXECUTING_LIST_LINE = row_ < rows_.rowCount() ? destination : row_;
}

bool InterpreterCore::startOfScript(const Pair& pair)
{
    const int recordRow = TextNumber::truncated(TextNumber::value(rows_.cell(row_, record::LabelNo)) + 1.0);
    if (recordRow < 0 || recordRow >= labels_.rowCount())
        return false;

    RegisterContext context;
    context.width = snap_.width;
    context.value = snap_.value;
    context.map = panels_.addressMap();
    context.count = QString::number(m_.IREG_CHECK_COUNT);
    InterpreterContextRecord::write(labels_, recordRow, context);

    if (rows_.cell(row_, record::Result).isEmpty())
        panels_.resetRegisters(InterpreterContextRecord::resetFrom(labels_, pair.label));
    boundedAdvance();
    return true;
}

void InterpreterCore::endOfScript(const Pair& pair)
{
    // Only a record that a Start_of_script captured is restored: an empty row would erase the
    // address map and the register selection.
    const bool keep = !rows_.cell(row_, record::Result).isEmpty();
    if (!keep && InterpreterContextRecord::captured(labels_, pair.label)) {
        const RegisterContext context = InterpreterContextRecord::read(labels_, pair.label);
        panels_.restoreAddressMap(context.map);
        m_.IREG_CHECK_COUNT = TextNumber::truncated(context.count);
        panels_.showSelectedCount(context.count);
        panels_.refreshCaptions();
        panels_.setWidths(context.width);
        snap_.value = context.value;
        panels_.showValues(context.value);
    }
    boundedAdvance();
}

void InterpreterCore::previousValueTest(const ScriptCommand& command)
{
    // The first row has no row above it: nothing is read or counted.
    if (row_ < 1)
        return;
    const double previous = TextNumber::value(rows_.cell(row_ - 1, record::Val1));
    const double value = double(snap_.operand(command.left));
    if (ScriptCommand::holds(command.relation, value, previous))
        raiseFailCount();
}

void InterpreterCore::raiseFailCount() { snap_.failCount = RegisterSnapshot::raised(snap_.failCount); }

void InterpreterCore::continuation()
{
    if (m_.SET_PON != 1)
        return;
    boundedAdvance();
    m_.EXECUTION_ENABLE = 1;
    panels_.enableExecutor();
}

void InterpreterCore::boundedAdvance()
{
    if (m_.EXECUTING_LIST_LINE < rows_.rowCount())
        m_.EXECUTING_LIST_LINE += 1;
}

void InterpreterCore::closing()
{
    panels_.showFailCount(snap_.failCount);
    if (m_.SET_PON == 1)
        panels_.enableExecutor();
}

void InterpreterCore::stop(const QString& command)
{
    // The play ends before the message opens, so that nothing arriving meanwhile moves it on.
    m_.SET_PON = 0;
    m_.Auto_Play_Mode = IdleMode;
    m_.EXECUTION_ENABLE = 0;
    panels_.message(play::PlayTexts::unrecognisedGroupMessage(command, row_));
}

} // namespace script::interpreter
