#pragma once

#include "platform/Dialogs.h"

#include <QStringList>

#include <functional>

namespace testsupport {

// Dialogs that nobody sees: messages are noted, file choosers answer from queues.
class RecordingDialogs : public platform::Dialogs
{
public:
    const QStringList& messages() const { return messages_; }
    QString lastMessage() const { return messages_.isEmpty() ? QString() : messages_.last(); }
    // Called as each message is shown, while the program would be waiting on the box.
    void setOnMessage(std::function<void(const QString&)> handler) { onMessage_ = std::move(handler); }

    // An empty path (or an empty queue) answers as a cancelled chooser.
    void queueOpenPath(const QString& path) { openPaths_.append(path); }
    void queueSavePath(const QString& path) { savePaths_.append(path); }

    const QStringList& openTitles() const { return openTitles_; }
    const QStringList& openFilters() const { return openFilters_; }
    const QStringList& saveTitles() const { return saveTitles_; }
    const QStringList& saveSuggestions() const { return saveSuggestions_; }
    void clear();

    void message(const QString& text) override;
    QString openFile(const QString& title, const QString& filter) override;
    QString saveFile(const QString& title, const QString& suggestedName) override;

private:
    QStringList messages_;
    std::function<void(const QString&)> onMessage_;
    QStringList openPaths_;
    QStringList savePaths_;
    QStringList openTitles_;
    QStringList openFilters_;
    QStringList saveTitles_;
    QStringList saveSuggestions_;
};

} // namespace testsupport
