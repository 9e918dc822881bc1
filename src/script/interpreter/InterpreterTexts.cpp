/*
 * Supplies the two fixed Japanese texts shown when a next-value assignment and its destination row
 * disagree on number form.
 */
#include "script/interpreter/InterpreterTexts.h"

namespace script::interpreter {

QString InterpreterTexts::decimalIntoHexMessage()
{
    return QStringLiteral("代入先が 8[bit]幅の16進数であるところに、10進数の値を代入しています。再度確認して正しい値を代入してください。");
}

QString InterpreterTexts::hexIntoDecimalMessage()
{
    return QStringLiteral("代入先が 10進数であるところに、8[bit]幅の16進数の値を代入しています。再度確認して正しい値を代入してください。");
}

} // namespace script::interpreter
