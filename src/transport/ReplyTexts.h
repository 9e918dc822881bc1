#pragma once

#include <QString>

namespace transport {

// The three bad replies the receiver finds itself.
enum class ReplyFault
{
    XW,
    YR,
    CC
};

// The receiver's status texts and the messages of its error codes. Message lines are joined with
// character 13; an empty line is two of them in a row.
class ReplyTexts
{
public:
    static QString writeSuccess() { return QStringLiteral("Write transaction was success !!"); }
    static QString readSuccess() { return QStringLiteral("Read transaction was success !!"); }
    static constexpr unsigned WriteSuccessColor = 0x0000FF;
    static constexpr unsigned ReadSuccessColor = 0x00A000;
    static constexpr unsigned FailureColor = 0xFF0000;
    static constexpr unsigned VersionColor = 0x0000FF;

    // What a final failure of this kind shows and touches.
    struct FaultInfo
    {
        QString status;
        bool statusTurnsRed;     // CC leaves the status colour as it was
        bool enablesPortExecute; // XW and YR enable the port I/O tab's Execute, CC does not
        QString message;
        QString code; // as the message names it
    };
    static const FaultInfo& fault(ReplyFault code);
};

} // namespace transport
