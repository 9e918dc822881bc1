/*
 * Plays a script row that names a binary script. binaryPush checks the current row, loads the file
 * into the viewer, sets the line index to 0 and pushes the binary executor; sendLine sends the
 * viewer's line at that index. The two handlers share the index and the viewer's rows, and
 * sendLine reads the index without advancing it.
 */
#include "script/play/BinaryScriptPlay.h"

#include "shared/AppContext.h"
#include "shared/HandlerBinding.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "ui/main_window/WindowPages.h"
#include "script/files/BinaryScriptList.h"
#include "script/play/Executor.h"
#include "script/play/PlayTexts.h"
#include "script/record/Recorder.h"
#include "script/files/ScriptFileFormat.h"
#include "script/files/ScriptFilePaths.h"
#include "script/files/ScriptFileStore.h"
#include "script/files/ScriptFileTexts.h"
#include "script/TextNumber.h"
#include "shared/UserMessage.h"
#include "transport/PacketArea.h"

namespace script::replay {

namespace {
constexpr int BinaryListNameColumn = 1;
constexpr int LoadedLineColumn = 1;
} // namespace

void BinaryScriptPlay::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "PushButton53_Action", &binaryPush);
    shared::bindPlain(table, context, "PushButton24_Action", &sendLine);
}

QStringList BinaryScriptPlay::lines(const QString& text)
{
    QString t = text;
    // CR LF has to be folded before the lone CR; the other way round "a\r\nb" would gain an empty
    // line between a and b.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList result = t.split(QLatin1Char('\n'));
    // Only one empty tail is dropped, so "a\n\n" gives "a" and an empty line. The size test keeps
    // the single line of an empty text.
    if (result.size() > 1 && result.last().isEmpty())
        result.removeLast();
    return result;
}

QString BinaryScriptPlay::withPacketNumber(const QString& line, const QString& packetDigit)
{
    // "01234" with digit "7" becomes "01734". The digit must be a single character, or the rest of
    // the line shifts.
    return line.left(2) + packetDigit + line.mid(3);
}

bool BinaryScriptPlay::load(shared::AppContext& c, const QString& name)
{
    // The name is checked before it becomes part of a path.
    if (!files::BinaryScriptList::isUsableName(name))
        return false;
    const QString path = files::ScriptFilePaths::resolve(c.services.folder, files::ScriptFilePaths::binaryFolder() + name);
    QByteArray bytes;
    QString error;
    if (path.isEmpty() || !files::ScriptFileStore::readAll(path, &bytes, &error))
        return false;

    // Lines end at LF, CR LF or a lone CR here: binary scripts come from more than one kind of host.
    files::BinaryScriptList::fillRows(*c.pages->script.binaryCode, lines(QString::fromUtf8(bytes)));
    return true;
}

void BinaryScriptPlay::binaryPush(shared::AppContext& c)
{
    auto& m = c.m;
    const auto& list = *c.pages->script.scriptList;
    const int row = m.EXECUTING_LIST_LINE;
    if (row < 0 || row >= list.listCount() || list.cell(row, record::Command) != QLatin1String(RowCommand))
        return;

    // The label cell holds the script's row in the binary list, counted from 0; the number is also
    // left in the shared state.
    m.Selected_Line_script = TextNumber::truncated(list.cell(row, record::LabelNo));
    const auto& binaryList = *c.pages->script.binaryList;
    if (m.Selected_Line_script < 0 || m.Selected_Line_script > binaryList.listCount() - 1) {
        shared::showMessage(c, play::PlayTexts::invalidBinaryListNoMessage(row));
        return;
    }
    const QString name = binaryList.cell(m.Selected_Line_script, BinaryListNameColumn);
    if (!load(c, name)) {
        // Lines still shown from another script are not this row's script: nothing is sent, and
        // the play ends here before the message box opens.
        play::Executor::endWithMessage(c, play::PlayTexts::missing(), files::ScriptFileTexts::binaryScriptMissingMessage(name));
        return;
    }
    // Set before the push so that sending starts at the first loaded line.
    m.EXECUTING_SCRIPT_LINE = 0;
    c.pages->script.binaryExecutor->push();
}

void BinaryScriptPlay::sendLine(shared::AppContext& c)
{
    const auto& loaded = *c.pages->script.binaryCode;
    const int n = c.m.EXECUTING_SCRIPT_LINE;
    // An index past the last line, or an empty viewer, sends nothing.
    if (n < 0 || n > loaded.listCount() - 1)
        return;
    const QString request =
        withPacketNumber(loaded.cell(n, LoadedLineColumn), c.packetArea().nextPacket->text());
    // The request must be in the transmit field before Send is pushed.
    c.packetArea().tx->setText(request);
    c.packetArea().send->push();
}

} // namespace script::replay
