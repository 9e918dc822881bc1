#include "registers/AwaitedRegisterRead.h"

#include "shared/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "registers/RegisterCompare.h"
#include "registers/TransferRules.h"
#include "shared/UserMessage.h"
#include "transport/SendOperation.h"
#include "ui/main_window/WindowPages.h"

namespace registers {

namespace {

QString cr()
{
    return QString(QChar(13));
}

} // namespace

void AwaitedRegisterRead::guard(shared::AppContext& c)
{
    const auto& page = c.pages->registers;
    const auto mayAct = [&c] { return !refused(c); };
    // A key into a row's value is refused by its KeyDown handler; a paste, a cut, an undo or a drop
    // by the field's guard.
    for (const ui::RegisterPage::Row& row : page.rows) {
        row.select->setChangeGuard(mayAct);
        row.value->setEditGuard(mayAct);
    }
    for (kit::PushButton* button : {page.checkAll, page.clearChecks, page.clearValues})
        button->setPressGuard(mayAct);
    page.compareMode->setChangeGuard([mayAct](int) { return mayAct(); });
    // The choice sets the compare mode back to its heading, which copies.
    page.operation->setChangeGuard([&c](int) {
        return RegisterCompare::copies(c.pages->registers.compareMode->listIndex()) || !refused(c);
    });
    const ui::TempRegisterArea& area = c.pages->tempRegisters;
    area.source->setChangeGuard([&c](int chosen) {
        using Transfer = TransferRules::Transfer;
        const Transfer transfer =
            TransferRules::dispatch(c.pages->tempRegisters.destination->listIndex(), chosen);
        return (transfer != Transfer::ToRows && transfer != Transfer::FromRows) || !refused(c);
    });
}

bool AwaitedRegisterRead::holds(const shared::AppContext& c)
{
    return transport::SendOperation::awaitingRegisterRead(c);
}

void AwaitedRegisterRead::tell(shared::AppContext& c)
{
    shared::showMessage(c, message());
}

bool AwaitedRegisterRead::refused(shared::AppContext& c)
{
    if (!holds(c))
        return false;
    tell(c);
    return true;
}

QString AwaitedRegisterRead::message()
{
    return QStringLiteral(
               "応答待ちの読み出しがあるため、IREG の選択・値・比較モードを変更または使用出来ません。") +
           cr() + cr() +
           QStringLiteral("応答を受信するか、タイムアウトになるまで待ってから変更して下さい。") + cr() +
           QStringLiteral("「CLR log」で応答待ちを取り消すことも出来ます。");
}

} // namespace registers
