#include "registers/RegisterCompare.h"

#include "script/TextNumber.h"
#include "transport/Framing.h"

#include <array>
#include <limits>

namespace registers {

namespace {

// What has to hold between the field (left) and the received byte (right).
enum class Relation
{
    Equal,
    Before,
    After,
    NotAfter,
    NotBefore
};

struct ModeRule
{
    int mode;
    Relation relation;
    bool valueOnEveryRow;
};

constexpr std::array<ModeRule, 5> modeRules = {{
    {2, Relation::Equal, false},    // IREG = CIREG
    {3, Relation::Before, false},   // IREG > CIREG: the field orders before the received byte
    {4, Relation::After, false},    // IREG < CIREG
    {5, Relation::NotAfter, true},  // IREG >= CIREG
    {6, Relation::NotBefore, true}, // IREG <= CIREG
}};

bool relationHolds(Relation relation, int order)
{
    switch (relation) {
    case Relation::Equal:
        return order == 0;
    case Relation::Before:
        return order < 0;
    case Relation::After:
        return order > 0;
    case Relation::NotAfter:
        return order <= 0;
    case Relation::NotBefore:
        return order >= 0;
    }
    return false;
}

int valueOrder(const QString& a, const QString& b)
{
    const quint64 x = RegisterCompare::hexValue(a);
    const quint64 y = RegisterCompare::hexValue(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace

RegisterCompare::Action RegisterCompare::judge(int mode, Form form, const QString& field,
                                               const QString& received)
{
    if (copies(mode))
        return Action::Copy;
    for (const ModeRule& rule : modeRules) {
        if (rule.mode != mode)
            continue;
        const bool byValue = rule.valueOnEveryRow || form == Form::Value;
        const int order = byValue ? valueOrder(field, received) : textOrder(field, received);
        return relationHolds(rule.relation, order) ? Action::Holds : Action::Fails;
    }
    return Action::Nothing;
}

int RegisterCompare::textOrder(const QString& a, const QString& b)
{
    const qsizetype common = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        // Upper case puts the digits (0x30-0x39) before the letters (0x41-0x5A).
        const char16_t x = a.at(i).toUpper().unicode();
        const char16_t y = b.at(i).toUpper().unicode();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

quint64 RegisterCompare::hexValue(const QString& text)
{
    constexpr quint64 largest = std::numeric_limits<quint64>::max();
    quint64 value = 0;
    for (QChar c : text) {
        const int digit = transport::hexDigitValue(c);
        if (digit < 0)
            break;
        if (value > (largest >> 4))
            return largest;
        value = value * 16 + quint64(digit);
    }
    return value;
}

bool RegisterCompare::inScript(int recording, int playMode)
{
    return recording == 1 || (playMode >= 0 && playMode <= 3);
}

QString RegisterCompare::raisedFailCount(const QString& countText)
{
    return QString::number(qint64(script::TextNumber::truncated(countText)) + 1);
}

} // namespace registers
