#include "script/TextNumber.h"

#include <cmath>
#include <limits>

namespace script {

double TextNumber::value(const QString& text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    const int start = i;
    auto digitAt = [&](int k) {
        return k < n && text.at(k) >= QLatin1Char('0') && text.at(k) <= QLatin1Char('9');
    };
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    int digits = 0;
    while (digitAt(i)) {
        ++i;
        ++digits;
    }
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (digitAt(i)) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    // An exponent counts only when digits follow it ("2e" reads as 2).
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        int k = i + 1;
        if (k < n && (text.at(k) == QLatin1Char('+') || text.at(k) == QLatin1Char('-')))
            ++k;
        if (digitAt(k)) {
            i = k;
            while (digitAt(i))
                ++i;
        }
    }
    bool ok = false;
    const double v = text.mid(start, i - start).toDouble(&ok);
    // A number too large for a double still reads as a very large one, not as none.
    if (std::isinf(v))
        return v > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
    return ok ? v : 0;
}

int TextNumber::truncated(const QString& text)
{
    return truncated(value(text));
}

int TextNumber::truncated(double v)
{
    const double t = std::trunc(v);
    if (t >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (t <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(t);
}

QString TextNumber::realText(double value)
{
    // The framework's own default form: at 6 significant digits a read-out's unit stays inside
    // its label.
    return QString::number(value);
}

} // namespace script
