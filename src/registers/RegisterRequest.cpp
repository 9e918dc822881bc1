#include "registers/RegisterRequest.h"

namespace registers {

bool RegisterRequest::isHexByte(const QString& text)
{
    if (text.size() != 2)
        return false;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        const bool hex = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f');
        if (!hex)
            return false;
    }
    return true;
}

RegisterRequest::Result RegisterRequest::build(const Input& in)
{
    Result r;
    QString body;
    bool notAByte = false;
    bool notAnAddress = false;
    int selected = 0;
    for (const Row& row : in.rows) {
        if (!row.selected)
            continue;
        ++selected;
        // An address map row carries into the caption whatever its field holds, confirmed or
        // not; only a whole byte may go on the wire as an address.
        if (!isHexByte(row.caption.mid(2)))
            notAnAddress = true;
        // Once a value is found wanting, the rows after it are not looked at.
        if (notAByte)
            continue;
        const QString address = row.caption.mid(2, 2);
        if (in.operation == Write) {
            if (!isHexByte(row.value))
                notAByte = true;
            else
                body += address + row.value;
        } else if (in.operation == Read) {
            body += address;
        }
    }

    if (in.operation != Write && in.operation != Read)
        r.refusal = Refusal::NoOperation;
    else if (in.slaveRole && in.operation == Write && in.selectedSlaves == 0)
        r.refusal = Refusal::NoSlaveToWrite;
    else if (in.slaveRole && in.operation == Read && in.selectedSlaves != 1)
        r.refusal = Refusal::SlaveCountRead;
    else if (selected == 0)
        r.refusal = Refusal::NoRegister;
    else if (selected > MaxRegisters)
        r.refusal = Refusal::TooManyRegisters;
    else if (notAByte)
        r.refusal = Refusal::NotAByte;
    else if (notAnAddress)
        r.refusal = Refusal::NotAnAddress;
    if (r.refusal != Refusal::None)
        return r;

    // The count digit says how many pairs (or addresses) follow: taken from the rows that went
    // into the body, so that the packet always agrees with itself.
    const char* command = in.operation == Write ? (in.slaveRole ? "B0" : "30") : (in.slaveRole ? "B1" : "31");
    r.registers = selected;
    r.request = QLatin1String(command) + in.packetDigit + QString::number(selected - 1, 16).toUpper() + body;
    return r;
}

QString RegisterRequest::message(Refusal refusal, int selectedSlaves)
{
    const QString cr(QChar(13));
    switch (refusal) {
    case Refusal::None:
        break;
    case Refusal::NoOperation:
        return QStringLiteral("「Select W/R」ポップアップ・メニューで、") + cr +
               QStringLiteral("Hostから実行する「Operation」を設定して下さい。");
    case Refusal::NoSlaveToWrite:
        return QStringLiteral("ライト・アクセス先がスレーブMCUですが、MCUが1つも選択されていません。") + cr +
               QStringLiteral("スレーブMCUを1つ以上選択して再度実行して下さい。");
    case Refusal::SlaveCountRead:
        return QStringLiteral("リード・アクセス先がスレーブMCUですが、選択されたMCUの数が ") +
               QString::number(selectedSlaves) + QStringLiteral(" です。") + cr + cr +
               QStringLiteral("レジスタ・リード時はMCUを1つだけ選択して再実行して下さい。");
    case Refusal::NoRegister:
        return QStringLiteral("1パケット内でアクセスされるレジスタの数が 0 です。") + cr +
               QStringLiteral("アクセスするレジスタの数を再度見直して下さい。");
    case Refusal::TooManyRegisters:
        return QStringLiteral("1パケット内でアクセス可能なレジスタ数は16個までです。") + cr +
               QStringLiteral("アクセスするレジスタの数を見直して下さい。");
    case Refusal::NotAByte:
        return QStringLiteral("レジスタへのアクセスはバイト単位です。") + cr +
               QStringLiteral("バイト単位の設定値になっていないレジスタを再度設定して下さい。");
    case Refusal::NotAnAddress:
        return QStringLiteral("レジスタのアドレスは2桁の16進数です。") + cr +
               QStringLiteral(
                   "アドレスが2桁の16進数になっていないレジスタを「REGs adr.」タブで再度設定して下さい。");
    }
    return QString();
}

} // namespace registers
