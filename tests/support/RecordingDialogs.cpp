/*
 * Notes each message and each chooser request, and answers a chooser with the oldest path queued
 * for it, so the order of queueing must match the order of asking.
 */
#include "support/RecordingDialogs.h"

namespace testsupport {

// Paths queued but not yet asked for go too, while the message handler stays installed.
void RecordingDialogs::clear()
{
    messages_.clear();
    openPaths_.clear();
    savePaths_.clear();
    openTitles_.clear();
    openFilters_.clear();
    saveTitles_.clear();
    saveSuggestions_.clear();
}

void RecordingDialogs::message(const QString& text)
{
    messages_.append(text);
    if (onMessage_)
        onMessage_(text);
}

QString RecordingDialogs::openFile(const QString& title, const QString& filter)
{
    openTitles_.append(title);
    openFilters_.append(filter);
    return openPaths_.isEmpty() ? QString() : openPaths_.takeFirst();
}

QString RecordingDialogs::saveFile(const QString& title, const QString& suggestedName)
{
    saveTitles_.append(title);
    saveSuggestions_.append(suggestedName);
    return savePaths_.isEmpty() ? QString() : savePaths_.takeFirst();
}

} // namespace testsupport
