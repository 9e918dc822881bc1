/*
 * Pushes the register tab's Execute button in the assembled program and follows one request from
 * the widgets to the simulated board and back. A push puts the frame on the fake serial link; the
 * board's answer waits there until deliverPending() hands it to the receiver, so each test must
 * deliver before it looks at the outcome. The tests check which widgets and script rows a reply
 * may change, and which it must leave as they were.
 */
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "support/AppRig.h"
#include "support/Frame.h"

#include <gtest/gtest.h>

namespace {

// The receiver in the whole program: the register tab's real Execute, the real recorder, the
// simulated board answering.
class ReceiverInTheProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        rig.get<kit::RadioButton>("RadioButton11").setValue(true, kit::Fire::Never);
        auto& ports = rig.get<kit::PopupMenu>("PopupMenu1");
        ports.setEnabled(true);
        ports.setListIndex(0);
    }
    kit::Listbox& script() { return rig.get<kit::Listbox>("Listbox1"); }
    // Finds the first row whose third column holds the command, or gives -1, so the caller must
    // check the result before using it as a row index.
    int rowOf(const char* command)
    {
        for (int row = 0; row < script().listCount(); ++row)
            if (script().cell(row, 2) == QLatin1String(command))
                return row;
        return -1;
    }
    testsupport::AppRig rig;
};

TEST_F(ReceiverInTheProgram, VerdictOfARecordedReadGoesIntoTheRowItsExecuteRecorded)
{
    for (const char* command : {"first", "second", "third", "fourth"})
        script().addRow({QStringLiteral("*"), QStringLiteral("OFF"), QLatin1String(command)});
    // With four rows present and an inner row selected, recording inserts its rows between
    // existing ones. A verdict written to the last row or to the selected row would therefore be
    // noticed.
    rig.m().Selected_Line = 1;
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.fakes.board.setRegister(0x00, 0x5A);

    rig.get<kit::CheckBox>("CheckBox15").setValue(true);
    rig.get<kit::TextField>("TextField9").setText(QStringLiteral("5A"));
    rig.get<kit::PopupMenu>("PopupMenu12").setListIndex(2);
    rig.get<kit::PopupMenu>("PopupMenu45").setListIndex(2);
    rig.get<kit::PushButton>("PushButton9").push();
    ASSERT_EQ(rig.fakes.board.frames().size(), 1);
    // The Execute row is recorded by the push, before any reply exists. The verdict can only
    // arrive with this delivery.
    ASSERT_TRUE(rig.fakes.serial.deliverPending());

    const int executeRow = rowOf("Execute_IREG_ACCSESS");
    ASSERT_GE(executeRow, 0);
    ASSERT_LT(executeRow, script().listCount() - 1) << "recorded in the middle of the list";
    EXPECT_EQ(script().cell(executeRow, 7), QStringLiteral("PASS"));
    // The board sends 5A and a trailer: the digits 5 and A add up to 15, giving F, followed by the
    // fixed E.
    EXPECT_EQ(script().cell(executeRow, 6), QStringLiteral("5AFE"));
    for (int row = 0; row < script().listCount(); ++row) {
        if (row != executeRow) {
            EXPECT_TRUE(script().cell(row, 7).isEmpty()) << row;
        }
    }
    EXPECT_EQ(rig.get<kit::TextField>("TextField9").textColor(), 0x0000FFu);
    EXPECT_EQ(rig.m().IREG_READ_flag, 0);
    EXPECT_EQ(rig.get<kit::Label>("Label6").text(), QStringLiteral("Read transaction was success !!"));
}

TEST_F(ReceiverInTheProgram, RegisterWriteThenTypedReadLeavesTheRegisterRowsAlone)
{
    rig.get<kit::CheckBox>("CheckBox15").setValue(true);
    rig.get<kit::TextField>("TextField9").setText(QStringLiteral("33"));
    rig.get<kit::PopupMenu>("PopupMenu12").setListIndex(1);
    rig.get<kit::PushButton>("PushButton9").push();
    ASSERT_TRUE(rig.fakes.serial.deliverPending());
    EXPECT_EQ(rig.get<kit::Label>("Label6").text(), QStringLiteral("Write transaction was success !!"));
    EXPECT_EQ(rig.m().IREG_READ_flag, 0);

    // A read typed into the TX field afterwards is no register-tab read.
    rig.fakes.board.setRegister(0x05, 0x77);
    // Label44 supplies the packet number that is next in turn. The 0 after it asks for one
    // register, and 05 is its address.
    rig.get<kit::TextField>("TextField1")
        .setText(QStringLiteral("31") + rig.get<kit::Label>("Label44").text() + QStringLiteral("005"));
    rig.get<kit::PushButton>("PushButton1").push();
    ASSERT_TRUE(rig.fakes.serial.deliverPending());
    EXPECT_EQ(rig.get<kit::Label>("Label6").text(), QStringLiteral("Read transaction was success !!"));
    // 0x77 is 7 * 16 + 7 = 119; this field lists the data in decimal.
    EXPECT_EQ(rig.get<kit::TextField>("TextField3").text(), QStringLiteral("119 "));
    EXPECT_EQ(rig.get<kit::TextField>("TextField9").text(), QStringLiteral("33"));
    // Colour 0 means that no verdict was painted: 77 was never compared with the 33 still standing
    // in the row.
    EXPECT_EQ(rig.get<kit::TextField>("TextField9").textColor(), 0u);
}

} // namespace
