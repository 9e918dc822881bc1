#include "script/files/BarCode.h"

namespace script::files {

namespace {

bool isAsciiDigit(QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); }

bool isCodeCharacter(QChar ch)
{
    return isAsciiDigit(ch) || (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) ||
           (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) || ch == QLatin1Char('_') || ch == QLatin1Char('-');
}

} // namespace

BarCode::Verdict BarCode::judge(const QString& code)
{
    if (code.size() < 2 || !isAsciiDigit(code.at(1)))
        return Verdict::NotRecognised;
    for (QChar ch : code)
        if (!isCodeCharacter(ch))
            return Verdict::Unusable;
    return Verdict::Accepted;
}

} // namespace script::files
