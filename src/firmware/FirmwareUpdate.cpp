#include "firmware/FirmwareUpdate.h"

#include "app/AppContext.h"
#include "firmware/FirmwareCommand.h"
#include "firmware/FirmwareTexts.h"
#include "kit/CheckBox.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextArea.h"
#include "kit/TextField.h"
#include "platform/ShellRunner.h"
#include "script/ScriptFilePaths.h"
#include "script/ScriptFileStore.h"
#include "script/ScriptFileTexts.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace firmware {

namespace {

int limit = FirmwareUpdate::DefaultLimitMs;

void tell(app::AppContext& c, const QString& text)
{
    script::ScriptFileStore::tell(c, text);
}

QString withLineEnd(const QString& text)
{
    return text.isEmpty() || text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n');
}

// Lists every completed template line, widening the list for a line with more fields; the last
// completed line is the one to run. Nothing when the template cannot be read (the user is told).
std::optional<QString> listTemplate(app::AppContext& c, const QString& path, int programmer, int mcu)
{
    QByteArray bytes;
    QString error;
    if (!script::ScriptFileStore::readAll(path, &bytes, &error)) {
        tell(c, script::ScriptFileTexts::readFailedMessage(path, error));
        return std::nullopt;
    }
    auto& list = c.get<kit::Listbox>("Listbox6");
    list.deleteAllRows();
    QString last;
    for (const QString& line : FirmwareCommand::templateLines(bytes)) {
        last = FirmwareCommand::completed(line, programmer, mcu);
        const QStringList fields = FirmwareCommand::listFields(last);
        if (list.columnCount() < fields.size())
            list.setColumnCount(int(fields.size()));
        list.addRow(fields);
    }
    list.setListIndex(0);
    return last;
}

void programmerEnded(app::AppContext& c, const platform::ShellResult& rest)
{
    c.programmerRunning = false;
    auto& output = c.get<kit::TextArea>("TextArea2");
    output.appendText(withLineEnd(rest.output) + FirmwareTexts::endedLine(rest.exitCode) + QLatin1Char('\n'));
    output.scrollToEnd();
}

void runProgrammer(app::AppContext& c, const QString& commandLine)
{
    auto* shell = c.services.shell;
    if (!shell)
        return;
    const platform::ShellResult soFar = shell->captureLeavingRunning(
        commandLine, limit, [&c](const platform::ShellResult& rest) { programmerEnded(c, rest); });
    QString shown = soFar.output;
    if (soFar.timedOut) {
        c.programmerRunning = true;
        shown = withLineEnd(shown) + FirmwareTexts::stillRunningNotice() + QLatin1Char('\n');
    }
    c.get<kit::TextArea>("TextArea2").setText(shown);
}

} // namespace

int FirmwareUpdate::limitMs()
{
    return limit;
}

void FirmwareUpdate::setLimitMs(int ms)
{
    limit = ms;
}

void FirmwareUpdate::update(app::AppContext& c)
{
    // A second programmer on the same board would fight the first over the flash.
    if (c.programmerRunning) {
        tell(c, FirmwareTexts::previousStillRunningMessage());
        return;
    }
    const int programmer = c.get<kit::PopupMenu>("PopupMenu40").listIndex();
    const int mcu = c.get<kit::PopupMenu>("PopupMenu41").listIndex();
    if (programmer <= 0 || mcu <= 0) {
        tell(c, FirmwareTexts::selectionMessage());
        return;
    }

    const QString folder = script::ScriptFilePaths::programFolder(c.services.folder);
    c.get<kit::TextField>("TextField219").setText(FirmwareCommand::commandFileLine(folder));

    std::optional<QString> lastLine;
    const QString templatePath = folder + FirmwareCommand::templateFile();
    if (!QFileInfo::exists(templatePath)) {
        tell(c, FirmwareTexts::templateMissingMessage());
    } else {
        lastLine = listTemplate(c, templatePath, programmer, mcu);
        if (!lastLine)
            return;
    }

    // A command file that is not there keeps no bits; the shell box then says so when it is run.
    QFile::setPermissions(folder + FirmwareCommand::commandFile(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    c.get<kit::TextArea>("TextArea2").setText(QString());
    if (lastLine)
        runProgrammer(c, FirmwareCommand::commandLine(folder, *lastLine));

    c.get<kit::CheckBox>("CheckBox134").setValue(false);
}

void FirmwareUpdate::safeModeSwitch(app::AppContext& c)
{
    auto& button = c.get<kit::PushButton>("PushButton72");
    if (c.get<kit::CheckBox>("CheckBox134").value()) {
        button.setEnabled(true);
        tell(c, FirmwareTexts::safeModeWarning());
    } else {
        button.setEnabled(false);
    }
}

} // namespace firmware
