#include "kit/Listbox.h"
#include "script/PlayRig.h"
#include "script/play/PlayControls.h"
#include "script/play/BinaryScriptPlay.h"
#include "support/Frame.h"
#include "transport/TransportTexts.h"

#include <QDir>

#include <gtest/gtest.h>

using script::replay::BinaryScriptPlay;

TEST(BinaryScriptText, LinesLoseTheirBreaksOfEveryKind)
{
    struct Case
    {
        const char* text;
        QStringList lines;
    };
    const Case cases[] = {
        {"", {""}},
        {"A", {"A"}},
        {"A\n", {"A"}},
        {"A\nB\n", {"A", "B"}},
        {"A\r\nB\r\n", {"A", "B"}},
        {"A\rB", {"A", "B"}},
        {"A\n\nB\n", {"A", "", "B"}},
        {"A\n\n", {"A", ""}},
        {"\n", {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BinaryScriptPlay::lines(QString::fromLatin1(c.text)), c.lines) << c.text;
}

TEST(BinaryScriptText, ThePacketNumberReplacesTheThirdCharacter)
{
    struct Case
    {
        const char* line;
        const char* digit;
        const char* sent;
    };
    const Case cases[] = {
        {"30A0217F", "3", "3030217F"},
        {"31F0FF", "0", "3100FF"},
        {"30A", "7", "307"},
        {"3", "7", "37"},
        {"", "7", "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BinaryScriptPlay::withPacketNumber(QLatin1String(c.line), QLatin1String(c.digit)),
                  QLatin1String(c.sent));
}

namespace {

class BinaryPlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        binaryList().deleteAllRows();
        binaryList().addRow(QStringList{"0", "three.txt", ""});
        rig.fakes.folder.writeFile(QStringLiteral("Bin_Scripts/three.txt"), "30A0217F\r\n30A0227E\n31A0FF,note\n");
        rig.fakes.serial.clearWritten();
    }
    kit::Listbox& binaryList() { return rig.get<kit::Listbox>("Listbox2"); }
    kit::Listbox& loaded() { return rig.get<kit::Listbox>("Listbox3"); }
    // As "Add Binary script" inserts it.
    void addBinaryRow(const char* listNo)
    {
        rig.addRow(QStringLiteral("Execute_Binary_script"), QStringLiteral("BINARY_panel_and_Push_1"), QStringLiteral("2"));
        const int row = rig.script().listCount() - 1;
        rig.script().setCell(row, script::record::LabelName, QStringLiteral("three.txt"));
        rig.script().setCell(row, script::record::LabelNo, QLatin1String(listNo));
    }
    void playOnce()
    {
        rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
        rig.click(script::play::PlayControls::PlayAll);
        ASSERT_TRUE(rig.settle());
    }
    testsupport::PlayRig rig;
};

} // namespace

TEST_F(BinaryPlayTest, SendsEveryLineWithTheCurrentPacketNumberThenMovesOnOneRow)
{
    addBinaryRow("0");
    rig.addRow(QStringLiteral("Execute_IREG_ACCSESS"), QStringLiteral("REG_panel_and_Push_1"));
    rig.selectForWrite(0x01, QStringLiteral("44"));
    rig.frame();
    playOnce();

    // Each acknowledged line advances the packet number used by the next.
    const QList<QByteArray> expected = {
        testsupport::frame(QByteArray::fromHex("30F0217F")),
        testsupport::frame(QByteArray::fromHex("3000227E")),
        testsupport::frame(QByteArray::fromHex("3110FF")),
        testsupport::frame(QByteArray::fromHex("30200144")), // the Execute row after it
    };
    const QList<QByteArray>& frames = rig.fakes.board.frames();
    ASSERT_EQ(frames.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(frames.at(i), expected.at(i)) << i;
    EXPECT_EQ(rig.fakes.board.writes().size(), 3); // two binary writes, then the Execute row
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    EXPECT_EQ(rig.m().Selected_Line_script, 0);
    EXPECT_EQ(rig.m().EXECUTING_SCRIPT_LINE, 3);

    ASSERT_EQ(loaded().listCount(), 3);
    EXPECT_EQ(loaded().cell(0, 0), QStringLiteral("0"));
    EXPECT_EQ(loaded().cell(0, 1), QStringLiteral("30A0217F"));
    EXPECT_EQ(loaded().cell(2, 1), QStringLiteral("31A0FF"));
    EXPECT_EQ(loaded().cell(2, 2), QStringLiteral("note"));
    EXPECT_GE(loaded().columnCount(), 3);
}

TEST_F(BinaryPlayTest, AScriptThatCannotBeReadSendsNothingAndEndsThePlay)
{
    QDir(rig.fakes.folder.path()).mkpath(QStringLiteral("Bin_Scripts/adir"));
    rig.fakes.folder.writeFile(QStringLiteral("outside.txt"), "30F00011\n");
    const char* names[] = {"missing.txt", "../outside.txt", "sub/x.txt", "a\\b.txt", "adir", ""};
    for (const char* name : names) {
        rig.script().deleteAllRows();
        rig.m().Offset_Label_No = 0;
        binaryList().setCell(0, 1, QLatin1String(name));
        // Lines left from another script must not go out as this row's.
        loaded().deleteAllRows();
        loaded().addRow(QStringList{"0", "30F00011"});
        rig.fakes.dialogs.clear();
        rig.fakes.board.clearLogs();
        addBinaryRow("0");
        playOnce();
        EXPECT_TRUE(rig.fakes.board.frames().isEmpty()) << name;
        ASSERT_EQ(rig.messages().size(), 1) << name;
        EXPECT_EQ(rig.messages().first(), QLatin1String(name) + QStringLiteral(" が Tindral のあるフォルダー内に見つかりません。"));
        EXPECT_EQ(rig.m().SET_PON, 0) << name;
        EXPECT_EQ(rig.m().Auto_Play_Mode, 5) << name;
        EXPECT_EQ(loaded().cell(0, 1), QStringLiteral("30F00011")) << name;
    }
}

TEST_F(BinaryPlayTest, AMissingScriptOfAHugeNameIsQuotedCut)
{
    const QString huge(5'000'000, QLatin1Char('n'));
    binaryList().setCell(0, 1, huge);
    addBinaryRow("0");
    playOnce();
    EXPECT_TRUE(rig.fakes.board.frames().isEmpty());
    EXPECT_EQ(rig.messages(),
              QStringList{huge.left(200) + QChar(0x2026) +
                          QStringLiteral(" が Tindral のあるフォルダー内に見つかりません。")});
    EXPECT_EQ(rig.m().SET_PON, 0);
}

TEST_F(BinaryPlayTest, AnInvalidBinaryListNumberEndsThePlayAtItsRow)
{
    for (const char* listNo : {"1", "-1", "7"}) {
        rig.script().deleteAllRows();
        rig.fakes.dialogs.clear();
        addBinaryRow(listNo);
        playOnce();
        EXPECT_TRUE(rig.fakes.board.frames().isEmpty()) << listNo;
        ASSERT_EQ(rig.messages().size(), 1) << listNo;
        EXPECT_EQ(rig.messages().first(),
                  QStringLiteral("無効な Binary List No. が指定されています。") + QChar(13) +
                      QStringLiteral("1 行目の実行スクリプト中で指定された Binary List No. を確認してみて下さい。"));
        EXPECT_EQ(rig.m().SET_PON, 0) << listNo;
        EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 1) << listNo;
        EXPECT_EQ(rig.status(), QStringLiteral("Refused #1")) << listNo;
    }
    // A number the cell begins with counts; text without one is row 0.
    rig.script().deleteAllRows();
    addBinaryRow("0.9abc");
    playOnce();
    EXPECT_EQ(rig.fakes.board.frames().size(), 3);
}

TEST_F(BinaryPlayTest, ALineThatCannotBeSentEndsThePlayOnItsRow)
{
    rig.fakes.folder.writeFile(QStringLiteral("Bin_Scripts/three.txt"), "30A0217F\nZZ\n30A0227E\n");
    addBinaryRow("0");
    int setPonAtMessage = -1;
    rig.fakes.dialogs.setOnMessage([&](const QString&) { setPonAtMessage = rig.m().SET_PON; });
    playOnce();
    // The first line went out and was acknowledged; the second is refused, and nothing moves on.
    EXPECT_EQ(rig.fakes.board.frames().size(), 1);
    EXPECT_EQ(rig.messages(), QStringList{transport::TransportTexts::cannotSendMessage()});
    EXPECT_EQ(setPonAtMessage, 0) << "over before the message opens";
    EXPECT_EQ(rig.status(), QStringLiteral("Refused #1"));
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_EQ(rig.m().Auto_Play_Mode, 5);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 1);
    EXPECT_EQ(rig.m().EXECUTING_SCRIPT_LINE, 1);
}

TEST_F(BinaryPlayTest, StopBetweenLinesSendsNoFurtherLine)
{
    addBinaryRow("0");
    rig.fakes.board.injectAlways(testsupport::SimBoard::Fault::noAnswer());
    rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_EQ(rig.fakes.board.frames().size(), 1);
    rig.click(script::play::PlayControls::Stop);
    rig.fakes.serial.injectReceived(QByteArray(1, char(0xFF)));
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.fakes.board.frames().size(), 1);
}
