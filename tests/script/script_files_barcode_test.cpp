#include "ScriptFilesRig.h"
#include "script/files/ScriptFileTexts.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

using testsupport::u;

namespace {

class BarCodeLoader : public testsupport::ScriptFilesTest
{
protected:
    void SetUp() override
    {
        ScriptFilesTest::SetUp();
        write(u("Scripts/A12.txt"), "OFF,Start_of_script,XX,100,,,,,0,PLAY_panel_and_Push_0,\n"
                                    "OFF,REG_W,XX,05,,,,,,REG_panel_and_Push_1,\n"
                                    "OFF,End_of_script,XX,,,,,,1,PLAY_panel_and_Push_0,\n");
        addRow("*,OFF,Old0,XX,,,,,,6,G,");
        addRow("*,OFF,Old1,XX,,,,,,7,G,");
        rig.m().Offset_Label_No = 8;
        rig.m().Selected_Line = 1;
    }
    kit::TextField& field() { return rig.get<kit::TextField>("TextField239"); }
    kit::CheckBox& enable() { return rig.get<kit::CheckBox>("CheckBox137"); }
    // The reader types the code and a Return into the field.
    void scan(const QString& code)
    {
        field().setText(QString());
        for (QChar ch : code)
            EXPECT_FALSE(field().typeKey(QString(ch)));
        EXPECT_FALSE(field().typeKey(QString(QChar(13)))) << "the key is never consumed";
    }
    bool untouched() { return column(2) == QStringList{u("Old0"), u("Old1")} && rig.m().Offset_Label_No == 8; }
};

} // namespace

TEST_F(BarCodeLoader, DoesNothingWhileTheBoxIsUnchecked)
{
    scan(u("A12"));
    EXPECT_TRUE(untouched());
    EXPECT_EQ(field().text(), u("A12"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(BarCodeLoader, ReplacesTheScriptAndRestartsTheLabels)
{
    enable().setValue(true);
    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines << QStringLiteral("OFF,Row%1,XX,,,,,,%2,G,").arg(i).arg(i < 2 ? QString::number(i) : QString());
    write(u("Scripts/507.txt"), (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    for (int i = 0; i < 48; ++i)
        addRow("*,OFF,More,XX,,,,,,,G,");
    rig.m().Max_Label_No = 5;
    rig.m().Label_No_pointer = 9;

    scan(u("507"));
    ASSERT_EQ(script().listCount(), 10);
    EXPECT_EQ(column(0), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(column(9).mid(0, 3), (QStringList{"0", "1", ""})) << "labels count from 0 again";
    EXPECT_EQ(rig.m().Offset_Label_No, 2);
    EXPECT_EQ(rig.m().Max_Label_No, 0);
    EXPECT_EQ(rig.m().Label_No_pointer, 1);
    EXPECT_EQ(rig.m().Selected_Line, 9) << "the last row loaded";
    EXPECT_EQ(labelRowOf(0), u("0"));
    EXPECT_EQ(labelRowOf(1), u("1"));
    EXPECT_EQ(messages(), QStringList{u("スクリプトの読み込みが成功しました。")});
    EXPECT_EQ(field().text(), u("507")) << "the field keeps the code";
    EXPECT_EQ(menu().listIndex(), 0);

    scan(u("A12"));
    EXPECT_EQ(column(2), (QStringList{"Start_of_script", "REG_W", "End_of_script"}));
    EXPECT_EQ(column(9), (QStringList{"0", "", "1"}));
    EXPECT_EQ(rig.m().Offset_Label_No, 2) << "scans do not climb the label numbers";
}

TEST_F(BarCodeLoader, RejectedCodesAndMissingFilesLeaveTheScript)
{
    enable().setValue(true);
    QDir(rig.fakes.folder.path()).mkpath(u("Scripts/B34.txt"));
    write(u("A12.txt"), "OFF,Outside,XX,,,,,,,G,\n");
    const QString notRecognised = u("バートコード・リーダーから読みとったデータが数字でないか、キーボードの入力モードが英数字入力モードでないため、"
                                    "コードが正しく認識出来ませんでした。再度、確認して下さい。");
    const QString missing = u("バーコード・リーダーで指定されたスクリプトのファイルが「Scripts」フォルダーの中に存在しないため、"
                              "読み込みが失敗しました。");
    const struct
    {
        const char* code;
        QString message;
        const char* fieldAfter;
    } cases[] = {
        {"1A2", notRecognised, ""},
        {"7", notRecognised, ""},
        {"", notRecognised, ""},
        {"../A12", notRecognised, ""},
        {"A\xef\xbc\x91\xef\xbc\x92", notRecognised, ""},
        {"12/../../A12", script::files::ScriptFileTexts::codeUnusableMessage(), "12/../../A12"},
        {"A1/../A12", script::files::ScriptFileTexts::codeUnusableMessage(), "A1/../A12"},
        {"A1\\x", script::files::ScriptFileTexts::codeUnusableMessage(), "A1\\x"},
        {"A12.txt", script::files::ScriptFileTexts::codeUnusableMessage(), "A12.txt"},
        {"A12 ", script::files::ScriptFileTexts::codeUnusableMessage(), "A12 "},
        {"508", missing, "508"},
        {"B34", missing, "B34"},
        {"a12", missing, "a12"},
    };
    for (const auto& c : cases) {
        rig.fakes.dialogs.clear();
        scan(u(c.code));
        EXPECT_EQ(messages(), QStringList{c.message}) << c.code;
        EXPECT_EQ(field().text(), u(c.fieldAfter)) << c.code;
        EXPECT_TRUE(untouched()) << c.code;
    }
}

TEST_F(BarCodeLoader, ALineOfTooManyFieldsLeavesTheScriptAndAWideOneGoesWithItsRows)
{
    enable().setValue(true);
    write(u("Scripts/900.txt"), "OFF,A,XX,,,,,,,G,\n" + QByteArray(200'000, ',') + "\n");
    scan(u("900"));
    EXPECT_EQ(messages(),
              QStringList{u("ファイルの 2 行目は項目が 200001 個あり、スクリプトの1行に読み込める 255 個を"
                            "超えているため、読み込みを中止しました。")});
    EXPECT_TRUE(untouched());
    EXPECT_EQ(script().columnCount(), 12);

    write(u("Scripts/901.txt"), "OFF,Wide,XX,,,,,,,G,,,,x\n");
    scan(u("901"));
    ASSERT_EQ(script().columnCount(), 15);
    scan(u("A12"));
    EXPECT_EQ(column(2), (QStringList{"Start_of_script", "REG_W", "End_of_script"}));
    EXPECT_EQ(script().columnCount(), 12);
}

TEST_F(BarCodeLoader, RefusedWhileAPlayOrARecordingRuns)
{
    enable().setValue(true);
    for (int* flag : {&rig.m().SET_PON, &rig.m().RECORD_AUTO_PLAY}) {
        rig.fakes.dialogs.clear();
        *flag = 1;
        scan(u("A12"));
        *flag = 0;
        EXPECT_EQ(messages(), QStringList{script::files::ScriptFileTexts::busyMessage()});
        EXPECT_TRUE(untouched());
        EXPECT_EQ(field().text(), u("A12"));
    }
    rig.fakes.dialogs.clear();
    scan(u("A12"));
    EXPECT_EQ(script().listCount(), 3);
}

TEST_F(BarCodeLoader, OnlyReturnStartsALoad)
{
    enable().setValue(true);
    field().setText(u("A12"));
    for (int key : {9, 10, 27, int('x')})
        EXPECT_FALSE(field().typeKey(QString(QChar(key))));
    EXPECT_TRUE(untouched());
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(BarCodeLoader, EmptyFileLeavesAnEmptyScript)
{
    enable().setValue(true);
    write(u("Scripts/00.txt"), "");
    scan(u("00"));
    EXPECT_EQ(script().listCount(), 0);
    EXPECT_EQ(rig.m().Offset_Label_No, 0);
    EXPECT_EQ(messages(), QStringList{script::files::ScriptFileTexts::loadedMessage()});
}

TEST_F(BarCodeLoader, TheBoxPutsTheFocusInTheField)
{
    QWidget* window = field().widget()->window();
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    if (!window->isActiveWindow())
        GTEST_SKIP() << "this platform gives the window no focus";
    rig.get<kit::TextField>("TextField1").setFocus();
    ASSERT_FALSE(field().widget()->hasFocus());
    enable().setValue(true);
    EXPECT_TRUE(field().widget()->hasFocus());
    rig.get<kit::TextField>("TextField1").setFocus();
    enable().setValue(false);
    EXPECT_TRUE(field().widget()->hasFocus()) << "unchecking focuses it too";
}
