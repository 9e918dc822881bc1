/*
 * Checks what a received reply does to a running play: whether it moves the play to the next row,
 * sends another line of the same row, or leaves everything where it was. A test fills the script
 * list, sets the play's mode and row, sends a request and then feeds reply bytes in as hex; that
 * order matters, because a reply counts for the play through the request it answers. The outcome
 * is read from the play's state fields and from the count of pushes on two buttons: PushButton18
 * runs the executor, PushButton24 sends the next line of a binary row.
 */
#include "support/Frame.h"
#include "support/ReceiverRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ReceiverRig = testsupport::ProgramReceiverRig;
using PlayContinuationTest = testsupport::ReceiverFixture<ReceiverRig>;

// ---------------------------------------------------------------------------------------------
// Play continuation.

TEST_F(PlayContinuationTest, AcknowledgedRowMovesThePlayOnAndPushesTheExecutorOnce)
{
    // While the play is live the executor always gets the gate open and stops a step or at a
    // break by its own checks; a play that is no longer live keeps what the mode asked for.
    struct Case
    {
        int mode;
        const char* breakCell;
        int gateWhenNotLive;
    };
    // The break cell counts in mode 2 alone and in either letter case: "ON" and "on" leave the
    // gate at 0, "OFF" opens it. Modes 3 and 0 open it and mode 1 keeps it closed, all with "OFF"
    // in the cell.
    const Case cases[] = {{3, "OFF", 1}, {1, "OFF", 0}, {2, "ON", 0},
                          {2, "on", 0},  {2, "OFF", 1}, {0, "OFF", 1}};
    for (const Case& k : cases)
        for (bool live : {true, false}) {
            const std::string what = std::to_string(k.mode) + k.breakCell + (live ? " live" : " ended");
            ReceiverRig r;
            r.setScript(QStringList(10, QStringLiteral("Execute_IREG_ACCSESS")));
            // The break mark sits on row 4, the row being acknowledged, not on row 5 where the
            // play goes next.
            r.get<kit::Listbox>("Listbox1").setCell(4, 1, QLatin1String(k.breakCell));
            r.play(k.mode, 4);
            // Disabled beforehand, so the check inside the handler proves that the button is
            // enabled again before it is pushed.
            r.get<kit::PushButton>("PushButton18").setEnabled(false);
            int gate = -1;
            int row = -1;
            QString next;
            // State is captured at the moment of the push, since the executor acts on what it
            // finds then: the row must already be 5 and the gate open. The -1 starting values
            // would show a handler that never ran.
            r.onPush[QStringLiteral("PushButton18")] = [&] {
                gate = r.m().EXECUTION_ENABLE;
                row = r.m().EXECUTING_LIST_LINE;
                next = r.get<kit::Label>("Label44").text();
                EXPECT_TRUE(r.get<kit::PushButton>("PushButton18").enabled());
            };
            r.send(QStringLiteral("30F005AA"));
            // Ended, or not, while its row's request awaits the reply.
            r.m().SET_PON = live ? 1 : 0;
            r.receiveHex("FF");
            EXPECT_EQ(r.m().PushButton_is_pushed, 1) << what;
            if (live) {
                EXPECT_EQ(r.pushCount("PushButton18"), 1) << what;
                EXPECT_EQ(row, 5) << what;
                EXPECT_EQ(gate, 1) << what;
                // The request went out under number F, the third character of 30F005AA, so the
                // next number wraps round to 0.
                EXPECT_EQ(next, QStringLiteral("0")) << "the executor's next request carries the new number";
                EXPECT_EQ(r.m().DONE_EXUECUTE_PUSH, 1) << what;
            } else {
                EXPECT_EQ(r.pushCount("PushButton18"), 0) << what;
                EXPECT_EQ(r.m().EXECUTING_LIST_LINE, 4) << what;
                EXPECT_EQ(r.m().EXECUTION_ENABLE, k.gateWhenNotLive) << what;
            }
        }
}

TEST_F(PlayContinuationTest, LastRowThatSendsEndsThePassInsteadOfRepeating)
{
    rig.setScript({QStringLiteral("a"), QStringLiteral("Execute_IREG_ACCSESS")});
    rig.play(3, 1);
    rig.send(QStringLiteral("30F005AA"));
    rig.receiveHex("FF");
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 2) << "past the end, where the executor's end checks take over";
    EXPECT_EQ(rig.pushCount("PushButton18"), 1);

    // A list shortened under the play: the row stays, the executor still runs its checks.
    ReceiverRig r;
    // Row 7 does not exist in a list of one row, so there is no next row to step to and the number
    // must not change.
    r.setScript({QStringLiteral("a")});
    r.play(3, 7);
    r.send(QStringLiteral("30F005AA"));
    r.receiveHex("FF");
    EXPECT_EQ(r.m().EXECUTING_LIST_LINE, 7);
    EXPECT_EQ(r.pushCount("PushButton18"), 1);
}

TEST_F(PlayContinuationTest, NothingButASuccessMovesThePlay)
{
    rig.setScript(QStringList(5, QStringLiteral("x")));
    rig.play(3, 2);
    rig.receiveHex("FF"); // idle data
    rig.send(QStringLiteral("30F005AA"));
    rig.receiveHex("00");                           // bad: resend
    rig.get<kit::PushButton>("PushButton2").push(); // given up, or the next request is refused
    rig.play(3, 2);                                 // which ended the play: a new one at the row
    rig.send(QStringLiteral("31F1031F"));
    rig.receiveHex("FF"); // the given-up write's, which the read waited for
    // The read's reply comes in two pieces. After 12 the play must still stand on row 2 with no
    // push; 34AE completes the reply and moves it to row 3.
    rig.receiveHex("12"); // incomplete
    EXPECT_EQ(rig.pushCount("PushButton18"), 0);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 2);
    EXPECT_EQ(rig.m().EXECUTION_ENABLE, 0);
    rig.receiveHex("34AE");
    EXPECT_EQ(rig.pushCount("PushButton18"), 1);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 3);
}

TEST_F(PlayContinuationTest, PlayContinuationOnlyInPlayModesWithTheGateClosed)
{
    struct Case
    {
        int mode;
        int enable;
    };
    for (const Case& k : {Case{4, 0}, Case{5, 0}, Case{3, 1}}) {
        ReceiverRig r;
        r.setScript({QStringLiteral("Execute_Binary_script"), QStringLiteral("x")});
        r.get<kit::Listbox>("Listbox3").addRow({QStringLiteral("1"), QStringLiteral("30F00102")});
        r.get<kit::Listbox>("Listbox3").addRow({QStringLiteral("2"), QStringLiteral("30F00103")});
        r.play(k.mode, 0);
        // Set after play() so that the case's own gate value is the one the reply meets.
        r.m().EXECUTION_ENABLE = k.enable;
        r.send(QStringLiteral("30F005AA"));
        r.receiveHex("FF");
        EXPECT_EQ(r.pushCount("PushButton24"), 0) << k.mode;
        EXPECT_EQ(r.m().PushButton_is_pushed, 0) << k.mode;
        EXPECT_EQ(r.m().EXECUTING_SCRIPT_LINE, 0);
        EXPECT_EQ(r.pushCount("PushButton18"), 0) << "the binary row is still unfinished";
    }
}

TEST_F(PlayContinuationTest, BinaryScriptRowSendsItsLinesOneReplyAtATime)
{
    rig.setScript({QStringLiteral("a"), QStringLiteral("Execute_Binary_script"), QStringLiteral("b")});
    auto& lines = rig.get<kit::Listbox>("Listbox3");
    for (const char* line : {"30F00101", "30F00102", "30F00103"})
        lines.addRow({QString::number(lines.listCount()), QLatin1String(line)});
    rig.play(3, 1);
    rig.m().EXECUTING_SCRIPT_LINE = 0;
    // The line sender as the binary play builds it: the row's line under the current number.
    rig.onPush[QStringLiteral("PushButton24")] = [&] {
        // Past the last line the sender sends nothing. The third reply relies on this: the line
        // number becomes 3, the push leaves no request behind, and the play then goes on to the
        // executor.
        const int line = rig.m().EXECUTING_SCRIPT_LINE;
        if (line >= lines.listCount())
            return;
        // The number is the character at index 2, so 30F00102 goes out as 30000102 after F, and
        // 30F00103 as 30100103 after 0.
        QString text = lines.cell(line, 1);
        text.replace(2, 1, label("Label44").text());
        rig.send(text);
    };
    rig.send(QStringLiteral("30F00101"));

    rig.receiveHex("FF");
    EXPECT_EQ(rig.m().EXECUTING_SCRIPT_LINE, 1);
    EXPECT_EQ(field("TextField1").text(), QStringLiteral("30000102"));
    EXPECT_EQ(rig.pushCount("PushButton18"), 0);
    rig.receiveHex("FF");
    EXPECT_EQ(rig.m().EXECUTING_SCRIPT_LINE, 2);
    EXPECT_EQ(field("TextField1").text(), QStringLiteral("30100103"));
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 1);
    EXPECT_EQ(rig.pushCount("PushButton18"), 0);
    rig.receiveHex("FF");
    EXPECT_EQ(rig.m().EXECUTING_SCRIPT_LINE, 3);
    // The order matters as much as the counts: the executor comes last, after the sender's push
    // that found no line left. Three pushes of the sender make two sends, and the test's own first
    // send brings the total to 3.
    EXPECT_EQ(rig.pushes, (QStringList{QStringLiteral("PushButton24"), QStringLiteral("PushButton24"),
                                       QStringLiteral("PushButton24"), QStringLiteral("PushButton18")}));
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 2);
    EXPECT_EQ(rig.sends(), 3);
}

// With Listbox3 empty, a binary row counts as finished at its first reply, so the play steps from
// row 0 to row 1 without pushing the line sender.
TEST_F(PlayContinuationTest, BinaryRowWithoutLinesIsNotUnfinished)
{
    rig.setScript({QStringLiteral("Execute_Binary_script"), QStringLiteral("b")});
    rig.play(3, 0);
    rig.send(QStringLiteral("30F005AA"));
    rig.receiveHex("FF");
    EXPECT_EQ(rig.pushCount("PushButton24"), 0);
    EXPECT_EQ(rig.pushCount("PushButton18"), 1);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 1);
}

} // namespace
