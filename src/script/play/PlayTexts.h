#pragma once

#include <QString>

namespace script::play {

// The play's status texts and messages, as the user knows them. Message lines are joined with
// character 13; a cell's text in a message is quoted through MessageQuote.
class PlayTexts
{
public:
    static QString waiting() { return QStringLiteral("Waiting"); }
    static QString executing() { return QStringLiteral("Executing"); }
    static QString doneToStep() { return QStringLiteral("Done to step"); }
    static QString doneToBreak() { return QStringLiteral("Done to break"); }
    static QString doneAll() { return QStringLiteral("Done all"); }
    static QString stopped() { return QStringLiteral("Stoped !!"); }
    static constexpr unsigned StoppedColor = 0xFF00FF;
    // Why a play ended before its end, and the row it ended on (shownRowNumber): "XW #7". The
    // status line is narrow, so the reason is a word or an error code; the message box has said
    // the rest.
    static QString endedAt(const QString& why, const QString& rowNumber);
    // The number by which the user finds a row in the script list: the one its "Exe.No." cell
    // shows. A loaded row carries its line in the file there, which the framing row put on top
    // (or rows added above) sets apart from the row's place. A row that shows no number ("*", as
    // recorded) is named by its place, counted from 0 as the start row field counts.
    static QString shownRowNumber(const QString& exeNoCell, int row);
    static QString failStop() { return QStringLiteral("Fail Stop"); }
    static QString refused() { return QStringLiteral("Refused"); }
    static QString unrecognised() { return QStringLiteral("Unknown"); }
    static QString missing() { return QStringLiteral("Missing"); }
    // The play's own request given up by "CLR log".
    static QString givenUp() { return QStringLiteral("CLR log"); }

    static QString unrecognisedGroupMessage(const QString& command, int row);
    static QString notFramedMessage();
    // The seconds in the read-outs' number form (TextNumber::realText): 4530 ticks are "75.5".
    static QString recordingEndedMessage(double seconds);
    static QString invalidBinaryListNoMessage(int row);
};

} // namespace script::play
