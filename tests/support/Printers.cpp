#include "support/Printers.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <utility>

namespace {

// Characters shown by their escapes: those that would end the quote, and the usual controls.
constexpr std::pair<char, const char*> NamedEscapes[] = {
    {'"', "\\\""}, {'\\', "\\\\"}, {'\n', "\\n"}, {'\r', "\\r"}, {'\t', "\\t"},
};

void appendShown(std::string& out, unsigned char ch)
{
    for (const auto& [named, escape] : NamedEscapes) {
        if (ch == static_cast<unsigned char>(named)) {
            out += escape;
            return;
        }
    }
    // UTF-8 beyond ASCII stays as it is, so that a message in Japanese reads as written.
    if (ch < 0x20 || ch == 0x7F) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", ch);
        out += hex;
        return;
    }
    out += static_cast<char>(ch);
}

} // namespace

void PrintTo(const QString& text, std::ostream* os)
{
    std::string out = "\"";
    for (const char ch : text.toStdString())
        appendShown(out, static_cast<unsigned char>(ch));
    *os << out << '"';
}

namespace shared {

void PrintTo(OwedReplies::Asker asker, std::ostream* os)
{
    switch (asker) {
    case OwedReplies::Asker::Other:
        *os << "Asker::Other";
        return;
    case OwedReplies::Asker::Scan:
        *os << "Asker::Scan";
        return;
    }
    *os << "Asker(" << static_cast<int>(asker) << ')';
}

} // namespace shared
