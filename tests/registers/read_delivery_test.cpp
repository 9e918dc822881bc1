/*
 * Feeds canned replies to the receiving side and checks what a register read does with the bytes.
 * A test ticks rows, picks a mode in PopupMenu45, sends a request through sendRegisterRequest and
 * then delivers the reply. The data bytes are either copied into the ticked rows' fields or
 * compared with them. A compare colours the rows, updates the count in Label64 and, during play or
 * recording, puts a verdict into a row of Listbox1. The request must go first and through that
 * call, because this is what ties the answer to the register rows.
 */
#include "support/Frame.h"
#include "support/ReceiverRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ReceiverRig = testsupport::ProgramReceiverRig;
using ReceiverTest = testsupport::ReceiverFixture<ReceiverRig>;

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// ---------------------------------------------------------------------------------------------
// Register read-back compare and verdict.

class CompareTest : public ReceiverTest
{
protected:
    // Ticks rows without running their handlers and gives them the same text. Rows ticked by an
    // earlier call stay ticked, so a second call adds to the selection.
    void select(std::initializer_list<int> rows, const QString& value = QStringLiteral("00"))
    {
        for (int row : rows) {
            rig.get<kit::CheckBox>(box(row).constData()).setValue(true, kit::Fire::Never);
            valueField(row).setText(value);
        }
    }
    // Row 0 is CheckBox15 with TextField9, so row 0x1F is CheckBox46 with TextField40. Tests that
    // build their own rig use the names directly: CheckBox20 and TextField14 are row 5.
    static QByteArray box(int row) { return QStringLiteral("CheckBox%1").arg(15 + row).toLatin1(); }
    kit::TextField& valueField(int row)
    {
        return rig.get<kit::TextField>(QStringLiteral("TextField%1").arg(9 + row).toLatin1().constData());
    }
    // The register tab's read of n bytes, answered with these data bytes.
    void registerRead(const QByteArray& data, int mode)
    {
        rig.get<kit::PopupMenu>("PopupMenu45").setListIndex(mode, kit::Fire::Never);
        // The digit after Label44's text is the register count minus one: two data bytes give 1
        // and two addresses. qMax keeps empty data from giving a count digit of -1 and no address.
        // The addresses can all be 00 because the bytes go to the ticked rows in order, whatever
        // addresses were asked for.
        rig.sendRegisterRequest(QStringLiteral("31") + label("Label44").text() +
                                QString::number(qMax(0, int(data.size()) - 1), 16).toUpper() +
                                QString(QStringLiteral("00")).repeated(qMax(1, int(data.size()))));
        // reply() adds a trailer byte to the data. In the accepted read replies spelled out in
        // these tests its first digit is the sum of the data's hex digits and its second is E:
        // 1+2+3+4 is 10, so 1234 is followed by AE.
        rig.receive(testsupport::reply(data));
    }
};

TEST_F(CompareTest, CopyModesHandTheBytesToTheSelectedRowsInOrder)
{
    for (int mode : {0, 1}) {
        // Both modes run on one rig. Setting the fields back to 00 and colouring them again keeps
        // mode 1 from passing on what mode 0 left behind.
        select({0x02, 0x05});
        valueField(0x02).setTextColor(0xFF0000);
        valueField(0x05).setTextColor(0x0000FF);
        valueField(0x03).setText(QStringLiteral("77"));
        registerRead(hex("1234"), mode);
        EXPECT_EQ(valueField(0x02).text(), QStringLiteral("12")) << mode;
        EXPECT_EQ(valueField(0x05).text(), QStringLiteral("34")) << mode;
        EXPECT_EQ(valueField(0x02).textColor(), 0u) << mode;
        EXPECT_EQ(valueField(0x05).textColor(), 0u) << mode;
        EXPECT_EQ(valueField(0x03).text(), QStringLiteral("77")) << "an unselected row is left alone";
        EXPECT_EQ(label("Label64").text(), QStringLiteral("0"));
    }
}

TEST_F(CompareTest, UnselectedRowsUseNoByteAndSurplusRowsTakeTheTrailerThenNothing)
{
    // The reply is 12 3E, two bytes for four ticked rows. Rows 0x00 and 0x01 use them up, and the
    // other two are set to empty text instead of keeping their 00. Row 0x02 isn't ticked, so it
    // takes nothing from the sequence.
    select({0x00, 0x01, 0x03, 0x1F});
    registerRead(hex("12"), 1);
    EXPECT_EQ(valueField(0x00).text(), QStringLiteral("12"));
    EXPECT_EQ(valueField(0x01).text(), QStringLiteral("3E"));
    EXPECT_EQ(valueField(0x03).text(), QString());
    EXPECT_EQ(valueField(0x1F).text(), QString());
}

TEST_F(CompareTest, ModesColourTheRowsAndCountOneFailurePerRead)
{
    // Rows 0x00 (compared by value) and 0x01 (by text) hold the same text and get the same byte.
    struct Case
    {
        const char* field;
        quint8 received;
        int mode;
        unsigned row0;
        unsigned row1;
    };
    constexpr unsigned blue = 0x0000FF, red = 0xFF0000;
    // Blue is a pass, red a failure. Mode 2 passes when the byte equals the field, mode 3 when it
    // differs and mode 4 when it is lower; modes 5 and 6 both pass on equal. "5" against 0x05 in
    // mode 2 splits the rows: the values match, but the text 05 is not 5. "0a" shows that the text
    // compare ignores case. With "G5" in mode 4 the text F0 sorts below G5 and passes, while the
    // compare by value fails.
    const Case cases[] = {
        {"5A", 0x5A, 2, blue, blue}, {"5A", 0x5A, 3, red, red},    {"5A", 0x5A, 4, red, red},
        {"5A", 0x5A, 5, blue, blue}, {"5A", 0x5A, 6, blue, blue},  {"7F", 0x80, 3, blue, blue},
        {"7F", 0x80, 4, red, red},   {"0a", 0x0A, 2, blue, blue},  {"5", 0x05, 2, blue, red},
        {"5", 0x05, 5, blue, blue},  {"0", 0x00, 3, red, blue},    {"G5", 0xF0, 4, red, blue},
        {"", 0x05, 3, blue, blue},   {"123", 0x12, 4, blue, blue},
    };
    for (const Case& k : cases) {
        // A fresh rig for each case, because the fail count and the red labels would carry over
        // from the case before.
        ReceiverRig r;
        r.get<kit::CheckBox>("CheckBox15").setValue(true, kit::Fire::Never);
        r.get<kit::CheckBox>("CheckBox16").setValue(true, kit::Fire::Never);
        r.get<kit::TextField>("TextField9").setText(QLatin1String(k.field));
        r.get<kit::TextField>("TextField10").setText(QLatin1String(k.field));
        r.get<kit::PopupMenu>("PopupMenu45").setListIndex(k.mode, kit::Fire::Never);
        r.sendRegisterRequest(QStringLiteral("31F10001"));
        r.receive(testsupport::reply(QByteArray(2, char(k.received))));
        const std::string what = std::string(k.field) + " mode " + std::to_string(k.mode);
        EXPECT_EQ(r.get<kit::TextField>("TextField9").textColor(), k.row0) << what;
        EXPECT_EQ(r.get<kit::TextField>("TextField10").textColor(), k.row1) << what;
        EXPECT_EQ(r.get<kit::TextField>("TextField9").text(), QLatin1String(k.field))
            << "compare keeps the text";
        // Two red rows still add only 1: 5A in mode 3 fails in both rows and Label64 shows 1.
        const bool failed = k.row0 == red || k.row1 == red;
        EXPECT_EQ(r.get<kit::Label>("Label64").text(), failed ? QStringLiteral("1") : QStringLiteral("0"))
            << what;
        EXPECT_EQ(r.get<kit::Label>("Label64").textColor(), failed ? red : 0u) << what;
        EXPECT_EQ(r.get<kit::Label>("Label65").textColor(), failed ? red : 0u) << what;
        EXPECT_EQ(r.m().IREG_READ_flag, 0) << what;
    }
}

TEST_F(CompareTest, FailCountGrowsAndStaysRedAfterAPass)
{
    select({0x02}, QStringLiteral("10"));
    registerRead(hex("11"), 2);
    registerRead(hex("12"), 2);
    EXPECT_EQ(label("Label64").text(), QStringLiteral("2"));
    // The matching read turns the row blue again but neither lowers the count nor resets the two
    // labels, so an earlier failure stays visible.
    registerRead(hex("10"), 2);
    EXPECT_EQ(label("Label64").text(), QStringLiteral("2"));
    EXPECT_EQ(label("Label64").textColor(), 0xFF0000u);
    EXPECT_EQ(label("Label65").textColor(), 0xFF0000u);
    EXPECT_EQ(valueField(0x02).textColor(), 0x0000FFu);
}

TEST_F(CompareTest, VerdictGoesIntoThePlayingRow)
{
    struct Case
    {
        int playMode;
        bool fails;
        const char* result; // "" no cell written
    };
    // Modes 0 to 3 write a verdict into the playing row. Modes 4 and 5 write none, whether the
    // compare passes or fails, yet the failure is still counted and the transaction still ends.
    const Case cases[] = {
        {3, false, "PASS"}, {1, true, "FAIL"}, {2, false, "PASS"}, {0, false, "PASS"},
        {4, true, ""},      {5, true, ""},     {5, false, ""},
    };
    for (const Case& k : cases) {
        ReceiverRig r;
        r.setScript(QStringList(10, QStringLiteral("Execute_IREG_ACCSESS")));
        r.play(k.playMode, 4);
        r.m().SET_PON = 0; // the play continuation is not what this looks at
        r.get<kit::CheckBox>("CheckBox20").setValue(true, kit::Fire::Never);
        // Row 5 is the one ticked row, so it gets the first data byte, 12: the text 12 passes in
        // mode 2 and 99 fails.
        r.get<kit::TextField>("TextField14").setText(k.fails ? QStringLiteral("99") : QStringLiteral("12"));
        r.get<kit::PopupMenu>("PopupMenu45").setListIndex(2, kit::Fire::Never);
        r.get<kit::PushButton>("PushButton9").setEnabled(false);
        r.sendRegisterRequest(QStringLiteral("31F10500"));
        r.receiveHex("1234AE");
        auto& list = r.get<kit::Listbox>("Listbox1");
        const std::string what = "mode " + std::to_string(k.playMode);
        EXPECT_EQ(list.cell(4, 7), QLatin1String(k.result)) << what;
        // Column 6 holds the whole reply with its trailer, column 7 the verdict. *k.result is the
        // first character, so an empty result expects both cells to stay empty.
        EXPECT_EQ(list.cell(4, 6), *k.result ? QStringLiteral("1234AE") : QString()) << what;
        for (int row : {3, 5})
            EXPECT_TRUE(list.cell(row, 7).isEmpty()) << what;
        EXPECT_EQ(r.get<kit::Label>("Label64").text(), k.fails ? QStringLiteral("1") : QStringLiteral("0"))
            << what;
        EXPECT_TRUE(r.get<kit::PushButton>("PushButton9").enabled()) << what;
        EXPECT_EQ(r.m().IREG_READ_flag, 0) << what;
    }
}

TEST_F(CompareTest, NoRowSelectedDuringPlayStillPasses)
{
    rig.setScript(QStringList(3, QStringLiteral("Execute_IREG_ACCSESS")));
    rig.play(3, 1);
    // With no ticked row there is nothing that could fail, so the verdict is PASS, and the reply
    // is stored as usual.
    registerRead(hex("1234"), 2);
    EXPECT_EQ(rig.get<kit::Listbox>("Listbox1").cell(1, 7), QStringLiteral("PASS"));
    EXPECT_EQ(rig.get<kit::Listbox>("Listbox1").cell(1, 6), QStringLiteral("1234AE"));
}

TEST_F(CompareTest, WhileRecordingTheVerdictGoesIntoTheRowThisExecuteRecorded)
{
    rig.setScript({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("Execute_IREG_ACCSESS"),
                   QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")});
    // While recording, the verdict row comes from Selected_Line, and EXECUTING_LIST_LINE is moved
    // to it. The row qualifies because its command is Execute_IREG_ACCSESS.
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.m().Selected_Line = 2; // where the recorder left the row it inserted
    select({0x00}, QStringLiteral("55"));
    registerRead(hex("54"), 2);
    auto& list = rig.get<kit::Listbox>("Listbox1");
    EXPECT_EQ(list.cell(2, 7), QStringLiteral("FAIL"));
    EXPECT_EQ(list.cell(2, 6), QStringLiteral("549E"));
    EXPECT_TRUE(list.cell(5, 7).isEmpty()) << "never into the last row";
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 2);
    EXPECT_EQ(label("Label64").text(), QStringLiteral("1"));
}

TEST_F(CompareTest, WhileRecordingARowNotRecordedByExecuteGetsNothing)
{
    struct Case
    {
        const char* name;
        int selected;
    };
    // Row 1 holds another command, -1 and 6 lie outside the three-row list, and 0 lies outside an
    // empty one. Rows 0 and 2 do hold the execute command, so a verdict that slipped into a
    // neighbouring row would show up.
    const Case cases[] = {
        {"another action's row", 1}, {"before the list", -1}, {"past the list", 6}, {"empty list", 0}};
    for (const Case& k : cases) {
        ReceiverRig r;
        if (std::string(k.name) != "empty list")
            r.setScript({QStringLiteral("Execute_IREG_ACCSESS"), QStringLiteral("TabPanel_is_REGs"),
                         QStringLiteral("Execute_IREG_ACCSESS")});
        r.m().RECORD_AUTO_PLAY = 1;
        r.m().Selected_Line = k.selected;
        // A known start value: the check after the reply shows that a row which doesn't qualify
        // leaves it unchanged.
        r.m().EXECUTING_LIST_LINE = 0;
        r.get<kit::CheckBox>("CheckBox15").setValue(true, kit::Fire::Never);
        r.get<kit::PopupMenu>("PopupMenu45").setListIndex(2, kit::Fire::Never);
        r.sendRegisterRequest(QStringLiteral("31F000"));
        r.receiveHex("123E");
        auto& list = r.get<kit::Listbox>("Listbox1");
        for (int row = 0; row < list.listCount(); ++row)
            EXPECT_TRUE(list.cell(row, 7).isEmpty() && list.cell(row, 6).isEmpty())
                << k.name << " row " << row;
        EXPECT_EQ(r.m().EXECUTING_LIST_LINE, 0) << k.name;
        // The field of row 0 keeps its starting text, which doesn't match the received 12, so the
        // compare fails without a list row to write to.
        EXPECT_EQ(r.get<kit::Label>("Label64").text(), QStringLiteral("1"))
            << k.name << ": the failure still counts";
        EXPECT_EQ(r.m().IREG_READ_flag, 0) << k.name;
    }
}

TEST_F(CompareTest, PlayingRowOutsideTheListIsSkipped)
{
    // 3 is the first index past the three rows. No box is ticked, so a valid row would have got
    // PASS; here the write is skipped, no row is added and the flag is still cleared.
    for (int row : {-1, 3, 1000}) {
        ReceiverRig r;
        r.setScript({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        r.play(3, row);
        r.sendRegisterRequest(QStringLiteral("31F000"));
        r.receiveHex("123E");
        auto& list = r.get<kit::Listbox>("Listbox1");
        EXPECT_EQ(list.listCount(), 3);
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(list.cell(k, 7).isEmpty()) << row;
        EXPECT_EQ(r.m().IREG_READ_flag, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// The register tab's flag.

TEST_F(CompareTest, RegisterFlagEndsWithItsTransaction)
{
    struct Case
    {
        const char* name;
        const char* tx;
        std::vector<const char*> chunks;
    };
    // A transaction ends by success or by giving up, and both ways have to clear the flag and
    // enable the button. The reads given up get 3D where 3E would be the right trailer; by the
    // sixth bad reply the receiver has stopped trying.
    const Case cases[] = {
        {"write success", "30F005AA", {"FF"}},
        {"write given up", "30F005AA", {"00", "00", "00", "00", "00", "00"}},
        {"read given up", "31F0FF", {"123D", "123D", "123D", "123D", "123D", "123D"}},
        {"read success", "31F0FF", {"123E"}},
    };
    for (const Case& k : cases) {
        ReceiverRig r;
        r.get<kit::CheckBox>("CheckBox15").setValue(true, kit::Fire::Never);
        r.get<kit::TextField>("TextField9").setText(QStringLiteral("AA"));
        r.get<kit::PushButton>("PushButton9").setEnabled(false);
        r.sendRegisterRequest(QLatin1String(k.tx));
        for (const char* chunk : k.chunks)
            r.receiveHex(chunk);
        EXPECT_EQ(r.m().IREG_READ_flag, 0) << k.name;
        EXPECT_TRUE(r.get<kit::PushButton>("PushButton9").enabled()) << k.name;

        // A later read of another kind leaves the register rows alone.
        r.send(QStringLiteral("31F0FF"));
        r.receiveHex("55AE");
        // Row 0 is still ticked, so a flag left set would let this second read put 55 into its
        // field. Instead it keeps 12 from the successful register read, or AA where no register
        // data was accepted.
        EXPECT_EQ(r.get<kit::TextField>("TextField9").text(),
                  k.name == std::string("read success") ? QStringLiteral("12") : QStringLiteral("AA"))
            << k.name;
        EXPECT_EQ(r.get<kit::Label>("Label6").text(), QStringLiteral("Read transaction was success !!"))
            << k.name;
    }
}

} // namespace
