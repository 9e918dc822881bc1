/*
 * Builds the command list once, composing most names from operandText and relationText, and finds
 * a command through a hash of case-folded names. commands() runs build() on first use, and find()
 * fills its index from that list on its own first call. The index holds pointers into the vector,
 * so the vector must not be changed once it is built.
 */
#include "script/interpreter/ScriptCommandTable.h"

#include <QHash>

#include <array>

namespace script::interpreter {

namespace {

// The six relations in the order every test family lists them.
constexpr std::array<Relation, 6> Relations = {Relation::NotEqual, Relation::Equal,     Relation::Greater,
                                               Relation::GreaterEqual, Relation::Less, Relation::LessEqual};
// Position equals register number. addFailTests depends on the ascending order to pair each
// register only with higher ones.
constexpr std::array<Operand, 4> Tregs = {Operand::Treg0, Operand::Treg1, Operand::Treg2, Operand::Treg3};
constexpr std::array<Operand, 5> NextValueSources = {Operand::Treg0, Operand::Treg1, Operand::Treg2, Operand::Treg3,
                                                     Operand::Mreg};
// The position in this array is stored as ScriptCommand::byte, so the most significant byte must
// stay first.
constexpr std::array<const char*, 4> ByteRanges = {"[31:24]", "[23:16]", "[15:8]", "[7:0]"};

// The braces fill ScriptCommand by position, so the order here must follow the struct's member
// order.
ScriptCommand command(const QString& name, CommandKind kind, Operand left = Operand::None,
                      Relation relation = Relation::Equal, Operand right = Operand::None, int byte = -1)
{
    ScriptCommand c{name, kind, left, relation, right, byte};
    return c;
}

// Gives 60 commands: TREG0 to TREG3 have 4, 3, 2 and 1 right operands, each with six relations.
// TREG3 is therefore tested against IREG only. The first name is "If_TREG0_<>_IREG_then_Fail".
void addFailTests(std::vector<ScriptCommand>& out)
{
    // TREGa against the selected internal registers, then against every TREG of higher number.
    for (int a = 0; a < int(Tregs.size()); ++a) {
        std::vector<Operand> rights{Operand::Ireg};
        for (int b = a + 1; b < int(Tregs.size()); ++b)
            rights.push_back(Tregs[std::size_t(b)]);
        const Operand left = Tregs[std::size_t(a)];
        for (Operand right : rights)
            for (Relation r : Relations)
                out.push_back(command(QStringLiteral("If_") + ScriptCommandTable::operandText(left) + QLatin1Char('_') +
                                          ScriptCommandTable::relationText(r) + QLatin1Char('_') +
                                          ScriptCommandTable::operandText(right) + QStringLiteral("_then_Fail"),
                                      CommandKind::FailTest, left, r, right));
    }
}

// FailCount, Equal and Zero give "While_(Fail_count_=_0)"; the parentheses are part of the name
// that find() must match.
QString whileName(Operand left, Relation relation, Operand right)
{
    return QStringLiteral("While_(") + ScriptCommandTable::operandText(left) + QLatin1Char('_') +
           ScriptCommandTable::relationText(relation) + QLatin1Char('_') + ScriptCommandTable::operandText(right) +
           QLatin1Char(')');
}

// Gives 19 commands: three on the fail count, then four for each TREG. Unlike the fail tests, a
// pair of registers appears in both orders, so TREG0 against TREG1 and TREG1 against TREG0 are
// separate names.
void addWhiles(std::vector<ScriptCommand>& out)
{
    const auto add = [&out](Operand l, Relation r, Operand rt) {
        out.push_back(command(whileName(l, r, rt), CommandKind::While, l, r, rt));
    };
    add(Operand::FailCount, Relation::Equal, Operand::Zero);
    add(Operand::FailCount, Relation::Less, Operand::Mreg);
    add(Operand::FailCount, Relation::NotEqual, Operand::Mreg);
    // Each TREG against MREG, then against the other TREGs in ascending order.
    for (Operand left : Tregs) {
        add(left, Relation::NotEqual, Operand::Mreg);
        for (Operand right : Tregs)
            if (right != left)
                add(left, Relation::NotEqual, right);
    }
}

// "True" here means that the fail count is 0 and "False" that it is not. Storing this as an
// ordinary comparison lets both block heads be evaluated by ScriptCommand::holds like the loops.
void addBlocks(std::vector<ScriptCommand>& out)
{
    out.push_back(command(QStringLiteral("If_True_then_Execute_Below"), CommandKind::If, Operand::FailCount,
                          Relation::Equal, Operand::Zero));
    out.push_back(command(QStringLiteral("If_False_then_Execute_Below"), CommandKind::If, Operand::FailCount,
                          Relation::NotEqual, Operand::Zero));
    out.push_back(command(QStringLiteral("Go_to_Label_line"), CommandKind::GoToLabelLine));
    out.push_back(command(QStringLiteral("End_While"), CommandKind::EndWhile));
    // These three names differ for the script's reader only; sharing one kind makes them act
    // alike, as plain steps to the next row.
    out.push_back(command(QStringLiteral("Go_to_label"), CommandKind::StepOn));
    out.push_back(command(QStringLiteral("End_If"), CommandKind::StepOn));
    out.push_back(command(QStringLiteral("Break"), CommandKind::StepOn));
}

// Gives 25 commands, five for each source: the whole register first, with byte left at -1, then
// its four bytes. For example, "Next_Val1_=_TREG0[15:8]" carries left Treg0 and byte 2.
void addNextValues(std::vector<ScriptCommand>& out)
{
    for (Operand source : NextValueSources) {
        const QString base = QStringLiteral("Next_Val1_=_") + ScriptCommandTable::operandText(source);
        out.push_back(command(base, CommandKind::NextValue, source));
        for (int b = 0; b < int(ByteRanges.size()); ++b)
            out.push_back(command(base + QLatin1String(ByteRanges[std::size_t(b)]), CommandKind::NextValue, source,
                                  Relation::Equal, Operand::None, b));
    }
}

// The right operand stays None because the other side of the comparison is a cell of the script,
// not a register. registersRead() thus reports just the left register for these 24 commands.
void addPreviousValueTests(std::vector<ScriptCommand>& out)
{
    for (Operand left : Tregs)
        for (Relation r : Relations)
            out.push_back(command(QStringLiteral("If_") + ScriptCommandTable::operandText(left) + QLatin1Char('_') +
                                      ScriptCommandTable::relationText(r) + QStringLiteral("_previous_Val1_then_Fail"),
                                  CommandKind::PreviousValueTest, left, r));
}

// The order of these calls is the order of the table, 138 commands in all, and it decides which
// entry wins in find() should two names ever fold alike.
std::vector<ScriptCommand> build()
{
    std::vector<ScriptCommand> out;
    out.push_back(command(QStringLiteral("CLR_Fail_count"), CommandKind::ClearFailCount));
    addFailTests(out);
    addWhiles(out);
    addBlocks(out);
    addNextValues(out);
    out.push_back(command(QStringLiteral("Start_of_script"), CommandKind::StartOfScript));
    out.push_back(command(QStringLiteral("End_of_script"), CommandKind::EndOfScript));
    addPreviousValueTests(out);
    return out;
}

} // namespace

// These texts are part of the command names, so changing one renames every command generated with
// it and existing scripts that use the old name no longer match.
QString ScriptCommandTable::relationText(Relation relation)
{
    switch (relation) {
    case Relation::NotEqual: return QStringLiteral("<>");
    case Relation::Equal: return QStringLiteral("=");
    case Relation::Greater: return QStringLiteral(">");
    case Relation::GreaterEqual: return QStringLiteral(">=");
    case Relation::Less: return QStringLiteral("<");
    case Relation::LessEqual: return QStringLiteral("<=");
    }
    return {};
}

QString ScriptCommandTable::operandText(Operand operand)
{
    switch (operand) {
    case Operand::Treg0: return QStringLiteral("TREG0");
    case Operand::Treg1: return QStringLiteral("TREG1");
    case Operand::Treg2: return QStringLiteral("TREG2");
    case Operand::Treg3: return QStringLiteral("TREG3");
    case Operand::Mreg: return QStringLiteral("MREG");
    case Operand::Ireg: return QStringLiteral("IREG");
    case Operand::FailCount: return QStringLiteral("Fail_count");
    case Operand::Zero: return QStringLiteral("0");
    case Operand::None: break;
    }
    // None has no text, so it adds nothing to a name.
    return {};
}

const std::vector<ScriptCommand>& ScriptCommandTable::commands()
{
    // Built on the first call and kept, so callers may hold the reference and pointers to its
    // elements.
    static const std::vector<ScriptCommand> table = build();
    return table;
}

QString ScriptCommandTable::asciiLower(const QString& text)
{
    // Works on a copy, so the caller's text stays as it was. The offset is 32: 'A' (65) becomes
    // 'a' (97).
    QString out = text;
    for (QChar& ch : out)
        if (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'))
            ch = QChar(ch.unicode() + ('a' - 'A'));
    return out;
}

// Apart from case the whole text must match: blanks are not trimmed, so "Break " with a trailing
// blank finds nothing.
const ScriptCommand* ScriptCommandTable::find(const QString& name)
{
    static const QHash<QString, const ScriptCommand*> byName = [] {
        QHash<QString, const ScriptCommand*> h;
        // The first of two names that fold alike wins, as the first match of the dispatch does.
        for (const ScriptCommand& c : commands())
            if (!h.contains(asciiLower(c.name)))
                h.insert(asciiLower(c.name), &c);
        return h;
    }();
    return byName.value(asciiLower(name), nullptr);
}

} // namespace script::interpreter
