#include "registers/ReadDelivery.h"

#include "shared/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "registers/RegisterCompare.h"
#include "ui/main_window/WindowPages.h"
#include "registers/RegisterRowTable.h"
#include "script/record/Recorder.h"
#include "transport/ReplyJudge.h"
#include "transport/ReplyTexts.h"
#include "transport/PacketArea.h"
#include "transport/SendOperation.h"

namespace registers {

namespace {

constexpr unsigned copiedColor = 0x000000;
constexpr unsigned holdsColor = 0x0000FF;
constexpr unsigned failsColor = 0xFF0000;

// A byte as the RX field shows it: two upper-case hex digits.
QString byteText(int byte)
{
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

void ReadDelivery::deliver(shared::AppContext& c, const QList<int>& bytes)
{
    verdict(c, compareRegisters(c, bytes));
}

bool ReadDelivery::compareRegisters(shared::AppContext& c, const QList<int>& bytes)
{
    const auto& page = c.pages->registers;
    const int mode = page.compareMode->listIndex();
    qsizetype next = 0;
    bool failed = false;
    for (const RegisterRow& row : RegisterRowTable::rows()) {
        if (!page.rows[std::size_t(row.index)].select->value())
            continue;
        // A row selected since the request went out takes the trailer, and the rows after it nothing.
        const QString received = next < bytes.size() ? byteText(bytes[next]) : QString();
        auto& field = *page.rows[std::size_t(row.index)].value;
        switch (RegisterCompare::judge(mode, RegisterCompare::formOfRow(row.index), field.text(), received)) {
        case RegisterCompare::Action::Copy:
            field.setText(received);
            field.setTextColor(copiedColor);
            break;
        case RegisterCompare::Action::Holds:
            field.setTextColor(holdsColor);
            break;
        case RegisterCompare::Action::Fails:
            field.setTextColor(failsColor);
            failed = true;
            break;
        case RegisterCompare::Action::Nothing:
            break;
        }
        ++next;
    }
    return failed;
}

void ReadDelivery::verdict(shared::AppContext& c, bool compareFailed)
{
    auto& m = c.m;
    const auto& area = c.pages->script;
    // A read the user sent during a play is no row's: its verdict goes into no script row and
    // counts in no fail count of the play, so Fail Stop does not follow it either.
    const bool users = transport::SendOperation::besidePlay(c);
    if (!users && RegisterCompare::inScript(m.RECORD_AUTO_PLAY, m.Auto_Play_Mode)) {
        const int row = verdictRow(c);
        if (row >= 0) {
            auto& list = area.scriptList;
            list->setCell(row, script::record::Result,
                          compareFailed ? QStringLiteral("FAIL") : QStringLiteral("PASS"));
            list->setCell(row, script::record::Rdat, c.packetArea().rxHex->text());
        }
    }
    if (compareFailed && !users) {
        auto& count = area.failCount;
        count->setText(RegisterCompare::raisedFailCount(count->text()));
        count->setTextColor(transport::ReplyTexts::FailureColor);
        area.failCountCaption->setTextColor(transport::ReplyTexts::FailureColor);
    }
    m.IREG_READ_flag = 0;
    c.pages->registers.execute->setEnabled(true);
}

int ReadDelivery::verdictRow(shared::AppContext& c)
{
    auto& m = c.m;
    const auto& list = *c.pages->script.scriptList;
    if (m.RECORD_AUTO_PLAY == 1) {
        // The recorder leaves the row it inserted for this Execute selected. Any other row there
        // now (recording switched on after the press, another action recorded since) is not this
        // read's and gets nothing.
        const int row = m.Selected_Line;
        if (row < 0 || row >= list.listCount() ||
            !transport::ReplyJudge::sameText(list.cell(row, script::record::Command), RegisterExecuteCommand))
            return -1;
        m.EXECUTING_LIST_LINE = row;
        return row;
    }
    const int row = m.EXECUTING_LIST_LINE;
    return row >= 0 && row < list.listCount() ? row : -1;
}

} // namespace registers
