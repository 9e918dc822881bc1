#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace firmware {

// The programmer command of a firmware update, made from the command template in the program
// folder and the programmer and MCU chosen on the "Firm." page.
class FirmwareCommand
{
public:
    static QString templateFile() { return QStringLiteral("make_flash_Ras.bat"); }
    static QString commandFile() { return QStringLiteral("do_make_flash.bat"); }
    static QString firmwareFolder() { return QStringLiteral("AVR_firmware"); }
    // The image the device options write, taken from the firmware folder.
    static QString imageFile() { return QStringLiteral("main.hex"); }

    // The programmer popup's option (programmer id and port); empty for "Select Firmware Writer".
    static QString programmerOption(int programmerIndex);
    // The MCU popup's option (part and flash write from "main.hex"); an index without a part of
    // its own writes an ATmega328p.
    static QString deviceOption(int mcuIndex);
    // A template line followed by both options; they bring their own leading blanks.
    static QString completed(const QString& line, int programmerIndex, int mcuIndex);
    // The list's cells of a completed line: its fields between commas, a line without one whole.
    static QStringList listFields(const QString& completedLine);

    // The template's lines: at least one (an empty file is one empty line), line ends dropped,
    // CR LF taken as one line end, and a line end at the very end starting no further line.
    static QStringList templateLines(const QByteArray& bytes);

    // `text` as one word for /bin/sh with nothing in it expanded or run.
    static QString quoted(const QString& text);
    // Runs the completed last line from the firmware folder below `programFolder` (which ends with
    // its separator), and nowhere else: a missing firmware folder stops the line before the
    // programmer starts.
    static QString commandLine(const QString& programFolder, const QString& completedLastLine);
    // The command file's path as the shell box runs it.
    static QString commandFileLine(const QString& programFolder);
};

} // namespace firmware
