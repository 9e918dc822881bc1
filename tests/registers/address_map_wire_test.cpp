// What the address map puts on the wire: every case driven through the controls as the user would,
// from a freshly opened program (packet number F), against the simulated board.
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TabPanel.h"
#include "kit/TextField.h"
#include "registers/RegisterRequest.h"
#include "script/PlayRig.h"

#include <gtest/gtest.h>

namespace {

const QString Return = QString(QChar(13));
const QString Tab = QString(QChar(9));

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

class AddressMapWireTest : public ::testing::Test
{
protected:
    // The packet number is asserted because it is the F in the second byte, F0, of every frame
    // expected below. What opening the program sent or reported is then dropped, leaving only the
    // test's own traffic.
    void SetUp() override
    {
        rig.open();
        ASSERT_EQ(rig.get<kit::Label>("Label44").text(), u("F"));
        rig.fakes.serial.clearWritten();
        rig.fakes.dialogs.clear();
    }

    kit::TextField& field(const char* name) { return rig.get<kit::TextField>(name); }
    kit::CheckBox& box(const char* name) { return rig.get<kit::CheckBox>(name); }
    void enter(const char* name, const char* text, const QString& key = Return)
    {
        EXPECT_FALSE(rig.enter(name, u(text), key));
    }
    // Address row n mapped to `address`, confirmed with `key`.
    void map(const char* mapBox, const char* mapField, const char* address, const QString& key = Return)
    {
        rig.get<kit::TabPanel>("TabPanel1").setValue(3);
        box(mapBox).setValue(true);
        enter(mapField, address, key);
    }
    // On the "REGs" tab: one row selected with its value, then Execute.
    void execute(int operation, const char* selectBox, const char* valueField = nullptr,
                 const char* value = nullptr)
    {
        // The tab change comes before the box is ticked and matters in itself: it carries the
        // address field's current text into the select box's caption, confirmed or not.
        rig.get<kit::TabPanel>("TabPanel1").setValue(2);
        rig.get<kit::PopupMenu>("PopupMenu12").setListIndex(operation);
        box(selectBox).setValue(true);
        // A read passes no value, and its frame has no value byte.
        if (valueField)
            enter(valueField, value);
        rig.get<kit::PushButton>("PushButton9").push();
    }
    QByteArray written() const { return rig.fakes.serial.written(); }
    static QByteArray bytes(const char* hex) { return QByteArray::fromHex(hex); }

    testsupport::PlayRig rig;
};

} // namespace

// The frame is 30 for a write, F0, address 7A, value 5A and a closing byte. In all the frames here
// that byte's high digit is the low hex digit of the sum of the digits before it, followed by D:
// 3+0+F+0+7+A+5+A is 0x32, giving 2D.
TEST_F(AddressMapWireTest, AMappedRowIsWrittenAtItsAddress)
{
    map("CheckBox76", "TextField47", "7A");
    execute(registers::RegisterRequest::Write, "CheckBox18", "TextField12", "5A");
    EXPECT_EQ(written(), bytes("30F07A5A2D"));
    // The frame is out as soon as Execute is pushed, but the board's register can be checked only
    // once the exchange has settled.
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.fakes.board.reg(0x7A), 0x5A);
    EXPECT_TRUE(rig.messages().isEmpty());
}

// A read starts with 31 and goes without the value: the digits of 31 F0 7A add up to 0x24, hence
// 4D.
TEST_F(AddressMapWireTest, AMappedRowIsReadFromItsAddress)
{
    map("CheckBox76", "TextField47", "7A");
    execute(registers::RegisterRequest::Read, "CheckBox18");
    EXPECT_EQ(written(), bytes("31F07A4D"));
}

// Tab confirms like Return, and the padded 0B is what goes out as the address byte.
TEST_F(AddressMapWireTest, AnAddressPaddedOnTabIsUsed)
{
    map("CheckBox78", "TextField49", "B", Tab);
    EXPECT_EQ(field("TextField49").text(), u("0B"));
    execute(registers::RegisterRequest::Write, "CheckBox20", "TextField14", "5A");
    EXPECT_EQ(written(), bytes("30F00B5ACD"));
}

TEST_F(AddressMapWireTest, AnUpperRowReadsFromItsAddress)
{
    map("CheckBox89", "TextField60", "A3");
    execute(registers::RegisterRequest::Read, "CheckBox31");
    EXPECT_EQ(written(), bytes("31F0A30D"));
}

// The box of row 0x18 is still ticked after the clear, so the address is still taken from the
// mapping, which now holds 18 instead of 1F.
TEST_F(AddressMapWireTest, ClearValueSendsTheRowsOwnNumberAgain)
{
    map("CheckBox97", "TextField68", "1F");
    rig.get<kit::PushButton>("PushButton22").push();
    execute(registers::RegisterRequest::Read, "CheckBox39");
    EXPECT_EQ(written(), bytes("31F018CD"));
}

TEST_F(AddressMapWireTest, ALowerCaseAddressGoesOutAsTheByteItNames)
{
    map("CheckBox76", "TextField47", "ab");
    // The caption keeps the case typed, while the frame carries the byte AB.
    EXPECT_EQ(box("CheckBox18").caption(), u("0xab"));
    execute(registers::RegisterRequest::Write, "CheckBox18", "TextField12", "5A");
    EXPECT_EQ(written(), bytes("30F0AB5A6D"));
}

TEST_F(AddressMapWireTest, AnUnconfirmedAddressCarriedInByATabChangeIsRefused)
{
    rig.get<kit::TabPanel>("TabPanel1").setValue(3);
    box("CheckBox73").setValue(true);
    field("TextField44").setText(QString()); // emptied, never confirmed
    execute(registers::RegisterRequest::Write, "CheckBox15", "TextField9", "AB");
    // The tab change has copied the emptied field, leaving a caption with no digits. Execute
    // refuses that before sending; otherwise the value AB would move up into the address position
    // of a shorter frame.
    EXPECT_EQ(box("CheckBox15").caption(), u("0x"));
    EXPECT_EQ(rig.messages(), QStringList{registers::RegisterRequest::message(
                                  registers::RegisterRequest::Refusal::NotAnAddress, 0)});
    EXPECT_TRUE(written().isEmpty()) << "not 30 F0 AB 7D";
    // A refusal leaves Execute ready for another try, since no reply is awaited.
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton9").enabled());
    EXPECT_EQ(rig.get<kit::TextField>("TextField1").text(), QString());
}
