#pragma once

#include <QString>

namespace firmware {

// Messages and notices of the "Firm." page, as the user knows them. Lines of a message box are
// joined with character 13; the output box takes line feeds.
class FirmwareTexts
{
public:
    static QString selectionMessage();
    static QString templateMissingMessage();
    static QString safeModeWarning();
    static QString previousStillRunningMessage();
    // Shown in the output box when the wait for the programmer ends before the programmer does.
    static QString stillRunningNotice();
    // The output box's last line once a programmer left running has ended.
    static QString endedLine(int exitCode);
};

} // namespace firmware
