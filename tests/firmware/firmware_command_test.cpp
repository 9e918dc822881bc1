#include "firmware/FirmwareCommand.h"
#include "platform/ProcessShellRunner.h"

#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

using firmware::FirmwareCommand;

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(FirmwareCommand, OptionsFollowThePopupIndexes)
{
    EXPECT_EQ(FirmwareCommand::programmerOption(1), u(" -c avrispmkII -P usb"));
    EXPECT_EQ(FirmwareCommand::programmerOption(2), u(" -c usbasp -P usb"));
    EXPECT_EQ(FirmwareCommand::deviceOption(1), u(" -p atmega168p -U flash:w:main.hex:i"));
    EXPECT_EQ(FirmwareCommand::deviceOption(2), u(" -p atmega328p -U flash:w:main.hex:i"));
    EXPECT_EQ(FirmwareCommand::deviceOption(3), u(" -p atmega2560 -U flash:w:main.hex:i"));
    // An empty item after the popup's last MCU writes the common part.
    EXPECT_EQ(FirmwareCommand::deviceOption(4), u(" -p atmega328p -U flash:w:main.hex:i"));
    EXPECT_EQ(FirmwareCommand::completed(u("avrdude"), 2, 2),
              u("avrdude -c usbasp -P usb -p atmega328p -U flash:w:main.hex:i"));
    EXPECT_EQ(FirmwareCommand::completed(QString(), 1, 3),
              u(" -c avrispmkII -P usb -p atmega2560 -U flash:w:main.hex:i"));
}

TEST(FirmwareCommand, ListFieldsSplitAtEveryComma)
{
    EXPECT_EQ(FirmwareCommand::listFields(u("avrdude -c x")), QStringList{u("avrdude -c x")});
    EXPECT_EQ(FirmwareCommand::listFields(u("a,b -p m")), (QStringList{u("a"), u("b -p m")}));
    EXPECT_EQ(FirmwareCommand::listFields(u("a,,b,")), (QStringList{u("a"), u(""), u("b"), u("")}));
}

struct LinesCase
{
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

void PrintTo(const LinesCase& c, std::ostream* os)
{
    *os << c.name;
}

class TemplateLinesTest : public ::testing::TestWithParam<LinesCase>
{
};

TEST_P(TemplateLinesTest, ReadsTheLinesAsTheUpdateLists)
{
    EXPECT_EQ(FirmwareCommand::templateLines(GetParam().bytes), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Templates, TemplateLinesTest,
                         ::testing::Values(LinesCase{"OneLineNoEnd", "avrdude", {u("avrdude")}},
                                           LinesCase{"FinalLineBreakAddsNoLine", "a\nb\n", {u("a"), u("b")}},
                                           LinesCase{"CrLf", "a\r\nb\r\n", {u("a"), u("b")}},
                                           LinesCase{"EmptyFileIsOneEmptyLine", "", {u("")}},
                                           LinesCase{"BlankLineKept", "a\n\nb", {u("a"), u(""), u("b")}},
                                           LinesCase{"Utf8", "書き込み\n", {u("書き込み")}}),
                         [](const auto& info) { return std::string(info.param.name); });

const char* const awkwardTexts[] = {
    "/opt/tool/",
    "/opt/my tool/",
    "/opt/it's/",
    "/opt/$(touch pwned);/",
    "/opt/ファーム/",
    "`touch pwned`",
    "a'b'c",
    "'",
    "",
    "\\n $HOME * ? [a] ; & | < > \" #",
};

// The quoting is judged by the shell itself: each text must come back exactly as it went in.
TEST(FirmwareCommand, QuotedTextReachesTheShellAsOneUnchangedWord)
{
    platform::ProcessShellRunner shell;
    for (const char* text : awkwardTexts) {
        const QString original = QString::fromUtf8(text);
        const platform::ShellResult r =
            shell.capture(u("printf '[%s]' ") + FirmwareCommand::quoted(original), 20000);
        EXPECT_EQ(r.output, u("[") + original + u("]")) << text;
    }
}

TEST(FirmwareCommand, CommandLineChangesToTheFirmwareFolderFirst)
{
    EXPECT_EQ(FirmwareCommand::commandLine(u("/opt/tool/"), u("avrdude -c usbasp")),
              u("cd '/opt/tool/AVR_firmware' && avrdude -c usbasp"));
    EXPECT_EQ(FirmwareCommand::commandLine(u("/opt/it's/"), u("x")),
              u("cd '/opt/it'\\''s/AVR_firmware' && x"));
    EXPECT_EQ(FirmwareCommand::commandFileLine(u("/opt/my tool/")), u("'/opt/my tool/do_make_flash.bat'"));
}

// The template shipped for a first start names the programmer utility alone: the page's options
// make the whole command, with nothing given twice.
TEST(FirmwareCommand, ShippedTemplateLeavesTheOptionsToThePage)
{
    QFile file(u(TINDRAL_SOURCE_DIR "/data/make_flash_Ras.bat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = FirmwareCommand::templateLines(file.readAll());
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(FirmwareCommand::completed(lines.last(), 1, 2),
              u("avrdude -c avrispmkII -P usb -p atmega328p -U flash:w:main.hex:i"));
}

} // namespace
