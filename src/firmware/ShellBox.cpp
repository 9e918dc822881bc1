#include "firmware/ShellBox.h"

#include "shared/AppContext.h"
#include "ui/main_window/WindowPages.h"
#include "firmware/PageCommand.h"
#include "kit/TextField.h"

namespace firmware {

namespace {

// The command runs to its end, however long, while the window goes on answering: the user typed
// it, and after an update it is the programmer's command file.
void run(shared::AppContext& c, const QString& commandLine)
{
    // The output box is the running command's, and this one could be another programmer; while it
    // ran, it would hold the line that a play needs.
    if (PageCommand::refusedToStart(c, PageCommand::Kind::Typed))
        return;
    PageCommand::start(c, PageCommand::Kind::Typed, commandLine);
}

} // namespace

void ShellBox::keyDown(shared::AppContext& c, const QString& key)
{
    if (key != QString(QChar(13)) && key != QString(QChar(9)))
        return;
    run(c, c.pages->firmware.commandBox->text());
}

void ShellBox::whichIsAvrdude(shared::AppContext& c)
{
    run(c, whichLine());
}

} // namespace firmware
