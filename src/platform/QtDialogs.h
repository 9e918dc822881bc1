#pragma once

#include "platform/Dialogs.h"

namespace platform {

// Message boxes and file choosers of the desktop.
class QtDialogs : public Dialogs
{
public:
    void message(const QString& text) override;
    QString openFile(const QString& title, const QString& filter) override;
    QString saveFile(const QString& title, const QString& suggestedName) override;

    // The text as the box shows it: line breaks made of character 13 (alone or before 10) become
    // ordinary ones.
    static QString displayText(const QString& text);
};

} // namespace platform
