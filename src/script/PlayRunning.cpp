#include "script/PlayRunning.h"

#include "shared/AppContext.h"
#include "shared/UserMessage.h"

namespace script {

bool PlayRunning::refused(shared::AppContext& c)
{
    if (c.m.SET_PON != 1)
        return false;
    shared::showMessage(c, message());
    return true;
}

QString PlayRunning::message()
{
    return QStringLiteral("スクリプトの実行中のため、新たに実行を始めることは出来ません。"
                          "実行を停止してから再度実行して下さい。");
}

} // namespace script
