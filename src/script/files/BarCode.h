#pragma once

#include <QString>

namespace script::files {

// What a bar-code reader typed, judged as the name of a script file.
class BarCode
{
public:
    enum class Verdict {
        Accepted,
        NotRecognised, // no digit in second place: a misread, or the keyboard not in alphanumeric mode
        Unusable,      // a character that has no place in a file name of the "Scripts" folder
    };

    // The second character must be a digit "0"-"9"; beyond that, a code holds only letters A-Z and
    // a-z, digits, "_" and "-", so it can never reach outside the "Scripts" folder.
    static Verdict judge(const QString& code);
    // The script file a code names, below the program folder.
    static QString fileName(const QString& code) { return code + QStringLiteral(".txt"); }
};

} // namespace script::files
