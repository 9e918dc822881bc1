#include "firmware/FirmwareCommand.h"

#include "script/files/ScriptFileFormat.h"

namespace firmware {

namespace {

struct Option
{
    int index;
    const char* text;
};

const Option programmerOptions[] = {
    {1, " -c avrispmkII -P usb"}, // "Atmel AVR ISP mkII"
    {2, " -c usbasp -P usb"},     // "USBasp"
};

const Option deviceOptions[] = {
    {1, " -p atmega168p -U flash:w:main.hex:i"}, // "AVR ATMega168p"
    {2, " -p atmega328p -U flash:w:main.hex:i"}, // "AVR ATMega328p"
    {3, " -p atmega2560 -U flash:w:main.hex:i"}, // "AVR ATMega2560"
};
const char* const defaultDeviceOption = " -p atmega328p -U flash:w:main.hex:i";

template <std::size_t N> const char* optionFor(const Option (&table)[N], int index, const char* otherwise)
{
    for (const Option& o : table)
        if (o.index == index)
            return o.text;
    return otherwise;
}

} // namespace

QString FirmwareCommand::programmerOption(int programmerIndex)
{
    return QString::fromLatin1(optionFor(programmerOptions, programmerIndex, ""));
}

QString FirmwareCommand::deviceOption(int mcuIndex)
{
    return QString::fromLatin1(optionFor(deviceOptions, mcuIndex, defaultDeviceOption));
}

QString FirmwareCommand::completed(const QString& line, int programmerIndex, int mcuIndex)
{
    return line + programmerOption(programmerIndex) + deviceOption(mcuIndex);
}

QStringList FirmwareCommand::listFields(const QString& completedLine)
{
    return completedLine.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

QStringList FirmwareCommand::templateLines(const QByteArray& bytes)
{
    QStringList lines = script::files::ScriptFileFormat::readLines(bytes);
    // The template's first line is read before its end is tested for.
    if (lines.isEmpty())
        lines.append(QString());
    return lines;
}

QString FirmwareCommand::quoted(const QString& text)
{
    QString body = text;
    body.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + body + QLatin1Char('\'');
}

QString FirmwareCommand::commandLine(const QString& programFolder, const QString& completedLastLine)
{
    return QStringLiteral("cd ") + quoted(programFolder + firmwareFolder()) + QStringLiteral(" && ") +
           completedLastLine;
}

QString FirmwareCommand::commandFileLine(const QString& programFolder)
{
    return quoted(programFolder + commandFile());
}

} // namespace firmware
