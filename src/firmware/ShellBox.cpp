#include "firmware/ShellBox.h"

#include "app/AppContext.h"
#include "firmware/FirmwareUpdate.h"
#include "kit/TextArea.h"
#include "kit/TextField.h"
#include "platform/ShellRunner.h"

namespace firmware {

namespace {

// The command runs to its end, however long: the user typed it and waits for it.
void showOutputOf(app::AppContext& c, const QString& commandLine)
{
    const QString output = c.services.shell ? c.services.shell->capture(commandLine, -1).output : QString();
    c.get<kit::TextArea>("TextArea2").setText(output);
}

} // namespace

void ShellBox::keyDown(app::AppContext& c, const QString& key)
{
    if (key != QString(QChar(13)) && key != QString(QChar(9)))
        return;
    // The output box is the running programmer's, and the command could be another programmer.
    if (FirmwareUpdate::refusedWhileRunning(c))
        return;
    showOutputOf(c, c.get<kit::TextField>("TextField219").text());
}

void ShellBox::whichIsAvrdude(app::AppContext& c)
{
    if (FirmwareUpdate::refusedWhileRunning(c))
        return;
    c.get<kit::TextArea>("TextArea2").setText(QString());
    showOutputOf(c, whichLine());
}

} // namespace firmware
