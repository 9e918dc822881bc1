#include "script/edit/Relabel.h"
#include "script/files/BarCode.h"
#include "script/files/BinaryScriptList.h"
#include "script/files/ScriptFileFormat.h"
#include "script/files/ScriptFileLoader.h"
#include "script/files/ScriptFilePaths.h"

#include "support/TempProgramFolder.h"

#include <QDir>

#include <gtest/gtest.h>

using script::files::ScriptFileFormat;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

QStringList words(const char* s) { return u(s).split(QLatin1Char('|')); }

struct ReadCase
{
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

} // namespace

TEST(ScriptFileFormat, ReadsOneLineForEveryLineEnd)
{
    const ReadCase cases[] = {
        {"empty file", QByteArray(), {}},
        {"one line", "a\n", {"a"}},
        {"last line without its end", "a\nb", {"a", "b"}},
        {"empty line in the middle", "a\n\nb\n", {"a", "", "b"}},
        {"empty last line", "a\n\n", {"a", ""}},
        {"a lone line end", "\n", {""}},
        {"CR LF", "a,b\r\nc\r\n", {"a,b", "c"}},
        {"one CR only is dropped", "a\r\r\n", {"a\r"}},
        {"CR inside a line stays", "a\rb\n", {"a\rb"}},
        {"UTF-8", "OFF,\xe3\x83\xa9\xe3\x83\x99\xe3\x83\xab\n", {u("OFF,ラベル")}},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(ScriptFileFormat::readLines(c.bytes), c.lines) << c.name;
}

TEST(ScriptFileFormat, WritesEveryLineWithItsLineEnd)
{
    EXPECT_EQ(ScriptFileFormat::writeLines({}), QByteArray());
    EXPECT_EQ(ScriptFileFormat::writeLines({QString()}), QByteArray("\n"));
    EXPECT_EQ(ScriptFileFormat::writeLines({"a,b,", u("ラベル")}), QByteArray("a,b,\n\xe3\x83\xa9\xe3\x83\x99\xe3\x83\xab\n"));
    EXPECT_EQ(ScriptFileFormat::writeLines({"x\r", "y\r\r", "a\rb"}), QByteArray("x\r\r\ny\r\r\r\na\rb\n"));
    for (const QStringList& lines : {QStringList{"x", "", "y,"}, QStringList{u("ä,ö"), ",,,"},
                                     QStringList{"x\r", "\r", "y\r\r", "a\rb"}})
        EXPECT_EQ(ScriptFileFormat::readLines(ScriptFileFormat::writeLines(lines)), lines);
}

TEST(ScriptFileFormat, RecordLeavesColumnZeroOutAndJoinsTheRest)
{
    const struct
    {
        QStringList cells;
        QString record;
    } cases[] = {
        {words("*|OFF|REG_W|XX|05|12|||||REG_panel_and_Push_1|"), "OFF,REG_W,XX,05,12,,,,,REG_panel_and_Push_1,"},
        {words("7|ON|If|XX|1||||L|4|PLAY_panel_and_Push_0|8"), "ON,If,XX,1,,,,L,4,PLAY_panel_and_Push_0,8"},
        {words("*|||||||||||"), ",,,,,,,,,,"},
        {words("0|a,b|c"), "a,b,c"},
        {words("only"), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScriptFileFormat::recordOf(c.cells), c.record) << c.record.toStdString();
    EXPECT_EQ(ScriptFileFormat::recordOf(words("*|||||||||||")).count(QLatin1Char(',')), 10);
}

TEST(ScriptFileFormat, LineBecomesCellsAfterItsPosition)
{
    const struct
    {
        int position;
        const char* line;
        int cells;
        const char* joined;
    } cases[] = {
        {0, "OFF,REG_W,XX,05,12,,,,,REG_panel_and_Push_1,", 12, "0|OFF|REG_W|XX|05|12|||||REG_panel_and_Push_1|"},
        {3, "OFF,REG_W,XX,05,12,,,,,REG_panel_and_Push_1,,", 13, "3|OFF|REG_W|XX|05|12|||||REG_panel_and_Push_1||"},
        {1, "OFF,Cmd", 3, "1|OFF|Cmd"},
        {2, "", 2, "2|"},
        {12, ",", 3, "12||"},
    };
    for (const auto& c : cases) {
        const QStringList cells = ScriptFileFormat::cellsOf(c.position, u(c.line));
        EXPECT_EQ(cells.size(), c.cells) << c.line;
        EXPECT_EQ(cells.join(QLatin1Char('|')), u(c.joined)) << c.line;
    }
}

TEST(ScriptFileLoader, FindsTheFirstLineOfMoreFieldsThanAScriptRowTakes)
{
    const QString fit(script::files::ScriptFileLoader::MaxFields - 1, QLatin1Char(','));
    const QString over = fit + QLatin1Char(',');
    const struct
    {
        const char* name;
        QStringList lines;
        int first;
    } cases[] = {
        {"no lines", {}, -1},
        {"a script row and an empty line", {u("OFF,REG_W,XX,05,,,,,,REG_panel_and_Push_1,"), QString()}, -1},
        {"exactly the most fields", {fit}, -1},
        {"one field more", {fit, over}, 1},
        {"the first of two", {u("a"), over, over + fit}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(script::files::ScriptFileLoader::firstOverlongLine(c.lines), c.first) << c.name;
}

TEST(ScriptFileFormat, BinaryListLineKeepsNameAndDirectory)
{
    const struct
    {
        QStringList cells;
        const char* line;
    } cases[] = {
        {words("0|test_01.txt||"), "test_01.txt,"},
        {words("1|b.txt|dir|"), "b.txt,dir"},
        {words("|added.txt"), "added.txt,"},
        {words("2|x|y|z"), "x,y,z"},
        {words("3|x|y|||"), "x,y"},
        {words("4|||"), ","},
        {words("5|"), ","},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScriptFileFormat::binaryListRecordOf(c.cells), u(c.line)) << c.line;
}

TEST(ScriptFileFormat, LabelCellsReadAsTheNumberTheyBeginWith)
{
    const struct
    {
        const char* text;
        double value;
    } cases[] = {
        {"12", 12}, {"0", 0}, {"", 0}, {"abc", 0}, {"12abc", 12}, {"  7", 7}, {"3.9", 3.9},
        {"-4", -4}, {"+5", 5}, {"1e3", 1000}, {".5", 0.5}, {"x12", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(script::edit::leadingNumber(u(c.text)), c.value) << c.text;

    EXPECT_TRUE(script::edit::carriesLabel(u("If"), u("4")));
    EXPECT_TRUE(script::edit::carriesLabel(QString(), u("0")));
    EXPECT_FALSE(script::edit::carriesLabel(u("If"), QString()));
    EXPECT_FALSE(script::edit::carriesLabel(u("Execute_Binary_script"), u("3")));
    EXPECT_FALSE(script::edit::carriesLabel(u("execute_binary_SCRIPT"), u("3")));

    EXPECT_EQ(script::edit::labelTableRow(0, 16384), 0);
    EXPECT_EQ(script::edit::labelTableRow(16383.9, 16384), 16383);
    EXPECT_EQ(script::edit::labelTableRow(16384, 16384), std::nullopt);
    EXPECT_EQ(script::edit::labelTableRow(-1, 16384), std::nullopt);
}

TEST(ScriptFileFormat, LoadedLabelsShiftAndTheOffsetStaysEven)
{
    using script::files::ScriptFileLoader;
    const struct
    {
        quint16 offset;
        quint16 highest;
        quint16 next;
    } offsets[] = {{0, 1, 2}, {2, 1, 4}, {10, 3, 14}, {10, 2, 14}, {0, 0, 2}, {6, 0, 8}, {65534, 1, 0}, {65530, 9, 4}};
    for (const auto& c : offsets)
        EXPECT_EQ(ScriptFileLoader::offsetAfterLoad(c.offset, c.highest), c.next) << c.offset << "+" << c.highest;

    EXPECT_EQ(ScriptFileLoader::shiftedLabel(3, 10), 13);
    EXPECT_EQ(ScriptFileLoader::shiftedLabel(3.7, 10), 13);
    EXPECT_EQ(ScriptFileLoader::shiftedLabel(65535, 2), 1);
    EXPECT_EQ(ScriptFileLoader::shiftedLabel(-3, 10), 7);
    EXPECT_EQ(ScriptFileLoader::shiftedLabel(-20, 10), 65526);
    EXPECT_EQ(ScriptFileLoader::shiftedLabel(1e300, 0), ScriptFileLoader::shiftedLabel(1e300, 0)) << "no overflow";
}

TEST(BarCode, JudgesTheCodeBeforeAnyFileIsLookedFor)
{
    using V = script::files::BarCode::Verdict;
    const struct
    {
        const char* code;
        V verdict;
    } cases[] = {
        {"507", V::Accepted},      {"A12", V::Accepted},      {"a1_b-C", V::Accepted},   {"00", V::Accepted},
        {"1A2", V::NotRecognised}, {"7", V::NotRecognised},   {"", V::NotRecognised},    {"../x", V::NotRecognised},
        {"A\xef\xbc\x91", V::NotRecognised}, // a full-width digit: the keyboard was not in alphanumeric mode
        {"12/../x", V::Unusable},  {"1../up", V::NotRecognised}, {"12..", V::Unusable},  {"12 3", V::Unusable},
        {"12\\x", V::Unusable},    {"12.txt", V::Unusable},   {"12\xe3\x81\x82", V::Unusable}, {"12,3", V::Unusable},
    };
    for (const auto& c : cases)
        EXPECT_EQ(script::files::BarCode::judge(u(c.code)), c.verdict) << c.code;
    EXPECT_EQ(script::files::BarCode::fileName(u("A12")), u("A12.txt"));
}

TEST(BinaryScriptNames, OnlyPlainFileNamesOfTheFolder)
{
    for (const char* name : {"test_01.txt", "my-script.txt", "my file.txt", "a.b.txt", "noext", ".local"})
        EXPECT_TRUE(script::files::BinaryScriptList::isUsableName(u(name))) << name;
    for (const char* name : {"", ".", "..", "../x.txt", "a/b.txt", "a\\b.txt", "x..txt", "a,b.txt"})
        EXPECT_FALSE(script::files::BinaryScriptList::isUsableName(u(name))) << name;
}

TEST(ScriptFilePaths, ProgramFolderIsTheMarkersFolder)
{
    testsupport::TempProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString base = QDir(folder.path()).absolutePath() + QLatin1Char('/');
    EXPECT_EQ(script::files::ScriptFilePaths::programFolder(&folder), base);
    EXPECT_EQ(script::files::ScriptFilePaths::programFolder(nullptr), QString());

    EXPECT_EQ(script::files::ScriptFilePaths::resolve(&folder, u("Bin_Scripts/Tindral.scp")), QString())
        << "no folder to hold it";
    folder.writeFile(u("Bin_Scripts/x.txt"), "");
    EXPECT_EQ(script::files::ScriptFilePaths::resolve(&folder, u("Bin_Scripts/Tindral.scp")), base + u("Bin_Scripts/Tindral.scp"));

    folder.setPath(folder.tempPath() + u("/./"));
    EXPECT_EQ(script::files::ScriptFilePaths::programFolder(&folder), base);
}
