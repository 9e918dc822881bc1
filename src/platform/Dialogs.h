#pragma once

#include <QString>

namespace platform {

// Modal dialogs. Message texts join their lines with character 13; they are shown as plain text.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    virtual void message(const QString& text) = 0;
    // Both return an empty path when the user cancels.
    virtual QString openFile(const QString& title, const QString& filter) = 0;
    virtual QString saveFile(const QString& title, const QString& suggestedName) = 0;
};

} // namespace platform
