#pragma once

#include <QString>

namespace platform {
struct ShellEnd;
}

namespace firmware {

// Messages and notices of the "Firm." page, as the user knows them. Lines of a message box are
// joined with character 13; the output box takes line feeds.
class FirmwareTexts
{
public:
    static QString selectionMessage();
    static QString templateMissingMessage();
    // The programmer takes its image from a folder beside the program; without either it would
    // only fail.
    static QString firmwareFolderMissingMessage();
    static QString imageMissingMessage();
    static QString safeModeWarning();
    // Refusal of whatever would reach the board or start a programmer while one runs.
    static QString inProgressMessage();
    // The same refusal while a command from the command box runs.
    static QString commandRunningMessage();
    // Refusal of an update while a script plays, and while a slave scan runs.
    static QString playRunningMessage();
    static QString scanRunningMessage();
    // The command box's refusals, written into the output box: while a script plays, while a slave
    // scan runs, while an update's programmer runs and while a command from the box runs.
    static QString playRunningBoxNotice();
    static QString scanRunningBoxNotice();
    static QString programmerRunningBoxNotice();
    static QString commandRunningBoxNotice();
    // The output box's first line once the programmer has started; its output follows as it comes.
    static QString startedNotice();
    // The output box's first line once the start of a long output has been dropped.
    static QString droppedStartNotice();
    // Added to the output box when the programmer is still running at the limit.
    static QString stillRunningNotice();
    // The output box's last line once the programmer (or the `noun` that ran) has ended, however
    // it ended.
    static QString endedLine(const platform::ShellEnd& end,
                             const QString& noun = QStringLiteral("programmer"));
    // Added to the output box when the user leaves while the `noun` runs.
    static QString leavingNotice(const QString& noun);
};

} // namespace firmware
