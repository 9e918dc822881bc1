#include "mcu/SelectLines.h"

#include "shared/AppContext.h"
#include "kit/TextField.h"
#include "ui/main_window/WindowPages.h"
#include "mcu/SlaveTable.h"
#include "platform/ShellRunner.h"

#include <QStringList>

namespace mcu {

namespace {

constexpr int NoSlave = -1;
constexpr int NoInvisible = -1;

// Slave 4's string carries the invisible character after its first call; every other string
// before it.
int zeroWidthCall(int lowSlave)
{
    return lowSlave == 4 ? 1 : 0;
}

} // namespace

QString SelectLines::nineCalls(int lowMask, int invisibleCall)
{
    QStringList calls;
    const Slave& first = SlaveTable::slave(0);
    calls << QStringLiteral("gpio -g write %1 %2").arg(first.pin).arg(lowMask & first.maskBit ? 0 : 1);
    for (const Slave& s : SlaveTable::slaves())
        calls << QStringLiteral("gpio -g write %1 %2").arg(s.pin).arg(lowMask & s.maskBit ? 0 : 1);
    if (invisibleCall != NoInvisible)
        calls[invisibleCall].prepend(QChar(ZeroWidthSpace));
    return calls.join(QLatin1Char(';'));
}

QString SelectLines::everyPin(const char* format, bool pin5Twice)
{
    QStringList calls;
    if (pin5Twice)
        calls << QString::fromLatin1(format).arg(SlaveTable::slave(0).pin);
    for (const Slave& s : SlaveTable::slaves())
        calls << QString::fromLatin1(format).arg(s.pin);
    return calls.join(QLatin1Char(';'));
}

QString SelectLines::selectString(int slave)
{
    return nineCalls(SlaveTable::slave(slave).maskBit, zeroWidthCall(slave));
}

QString SelectLines::releaseAllString()
{
    return nineCalls(0, zeroWidthCall(NoSlave));
}

QString SelectLines::connectLevelLine(int lowMask)
{
    return nineCalls(lowMask, NoInvisible);
}

QString SelectLines::setOneLine(int slave, bool selected)
{
    const QString call =
        QStringLiteral("gpio -g write %1 %2;").arg(SlaveTable::slave(slave).pin).arg(selected ? 0 : 1);
    return call + call;
}

QString SelectLines::pinsToOutput()
{
    return everyPin("gpio -g mode %1 output", false);
}

QString SelectLines::connectPinsToOutput()
{
    return everyPin("gpio -g mode %1 output", true);
}

QString SelectLines::closeLevelLine()
{
    return everyPin("gpio -g write %1 1", false);
}

QString SelectLines::pinsToInput()
{
    return everyPin("gpio -g mode %1 input", false);
}

void SelectLines::run(shared::AppContext& c, const QString& line)
{
    auto& field = *c.pages->mcu.gpioLine;
    field.setText(line);
    if (c.services.shell)
        c.services.shell->run(field.text());
}

} // namespace mcu
