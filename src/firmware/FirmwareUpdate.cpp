#include "firmware/FirmwareUpdate.h"

#include "shared/AppContext.h"
#include "firmware/FirmwareCommand.h"
#include "ui/main_window/WindowPages.h"
#include "firmware/FirmwareTexts.h"
#include "firmware/PageCommand.h"
#include "kit/CheckBox.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextArea.h"
#include "kit/TextField.h"
#include "script/files/ScriptFilePaths.h"
#include "script/files/ScriptFileStore.h"
#include "script/files/ScriptFileTexts.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace firmware {

namespace {

void tell(shared::AppContext& c, const QString& text)
{
    script::files::ScriptFileStore::tell(c, text);
}

// Lists every completed template line, widening the list for a line with more fields; the last
// completed line is the one to run. Nothing when the template cannot be read (the user is told).
std::optional<QString> listTemplate(shared::AppContext& c, const QString& path, int programmer, int mcu)
{
    QByteArray bytes;
    QString error;
    if (!script::files::ScriptFileStore::readAll(path, &bytes, &error)) {
        tell(c, script::files::ScriptFileTexts::readFailedMessage(path, error));
        return std::nullopt;
    }
    auto& list = *c.pages->firmware.commandLines;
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

// The programmer runs in the firmware folder and writes the image it finds there; without either
// it could only fail, so the user is told what is missing before anything runs.
std::optional<QString> missingFirmware(const QString& programFolder)
{
    const QString folder = programFolder + FirmwareCommand::firmwareFolder();
    if (!QFileInfo(folder).isDir())
        return FirmwareTexts::firmwareFolderMissingMessage();
    if (!QFileInfo(folder + QLatin1Char('/') + FirmwareCommand::imageFile()).isFile())
        return FirmwareTexts::imageMissingMessage();
    return std::nullopt;
}

} // namespace

void FirmwareUpdate::update(shared::AppContext& c)
{
    // A second programmer on the same board would fight the first over the flash, and a play's
    // next request would meet a board that is being written.
    if (PageCommand::refusedToStart(c, PageCommand::Kind::Programmer))
        return;
    const auto& page = c.pages->firmware;
    const int programmer = page.programmer->listIndex();
    const int mcu = page.mcu->listIndex();
    if (programmer <= 0 || mcu <= 0) {
        tell(c, FirmwareTexts::selectionMessage());
        return;
    }

    const QString folder = script::files::ScriptFilePaths::programFolder(c.services.folder);
    // A deep program folder would hide the file name: the path is shown from its end.
    page.commandBox->setText(FirmwareCommand::commandFileLine(folder), kit::TextField::ShowFrom::End);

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
    page.output->setText(QString());
    if (lastLine) {
        if (const auto missing = missingFirmware(folder))
            tell(c, *missing);
        else
            PageCommand::start(c, PageCommand::Kind::Programmer,
                               FirmwareCommand::commandLine(folder, *lastLine));
    }

    page.armUpdate->setValue(false);
}

void FirmwareUpdate::safeModeSwitch(shared::AppContext& c)
{
    const auto& page = c.pages->firmware;
    auto& button = page.update;
    if (page.armUpdate->value()) {
        button->setEnabled(true);
        tell(c, FirmwareTexts::safeModeWarning());
    } else {
        button->setEnabled(false);
    }
}

} // namespace firmware
