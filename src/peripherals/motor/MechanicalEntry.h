#pragma once

#include <QString>

namespace peripherals::motor {

// A value typed into a field of the mechanical settings window: a plain unsigned decimal number of
// one to nine bytes (UTF-8), digits and at most one point.
class MechanicalEntry
{
public:
    enum Verdict
    {
        Accepted,
        BadStart,   // empty, or a leading "-"
        TooLong,    // ten bytes or more
        NotANumber, // a byte other than a digit or ".", or more than one "."
    };

    static Verdict check(const QString& text);
    static QString message(Verdict verdict);
};

} // namespace peripherals::motor
