#include "peripherals/SlaveCheck.h"

#include "kit/RadioButton.h"
#include "shared/AppContext.h"
#include "ui/main_window/WindowPages.h"
#include "shared/UserMessage.h"

namespace peripherals {

QString SlaveCheck::message()
{
    return QStringLiteral("アクセス先がスレーブMCUですが、MCUが1つも選択されていません。") + QChar(13) +
           QStringLiteral("スレーブMCUを1つ以上選択して再度実行して下さい。");
}

QString SlaveCheck::notChosenMessage(const QString& caption)
{
    return caption + QStringLiteral(" が選択されていません。") + QChar(13) + caption +
           QStringLiteral(" を選択して再度実行して下さい。");
}

bool SlaveCheck::passes(shared::AppContext& c)
{
    if (!refuses(c.pages->mcu.slaveRole->value(), c.m.SELECT_SLAVE_COUNT))
        return true;
    shared::showMessage(c, message());
    return false;
}

} // namespace peripherals
