// Recorded work played back into a fresh program: everything the register, address-map and MCU
// tabs show, and the results the play writes into the script, equal what the recording left.
#include "kit/TabPanel.h"
#include "kit/UpDownArrows.h"
#include "script/PlayRig.h"
#include "support/RegisterTabNames.h"

#include <gtest/gtest.h>

namespace {

const QString Return = QString(QChar(13));
const auto& Regs = testsupport::tempRegisterNames();

// Everything the register tabs show, as one list of texts.
QStringList panels(testsupport::PlayRig& rig)
{
    QStringList out;
    const auto text = [&rig](const QString& name) { return rig.form().get<kit::TextField>(name).text(); };
    for (const auto& reg : Regs) {
        for (const char* b : reg.bytes)
            out << text(QLatin1String(b)) << QString::number(rig.get<kit::TextField>(b).enabled());
        out << text(QLatin1String(reg.decimal));
        if (reg.width)
            out << QString::number(rig.get<kit::PopupMenu>(reg.width).listIndex());
        if (reg.previous)
            out << rig.m().*reg.previous;
    }
    for (const char* popup : {"PopupMenu45", "PopupMenu12", "PopupMenu73", "PopupMenu74", "PopupMenu76"})
        out << QString::number(rig.get<kit::PopupMenu>(popup).listIndex())
            << QString::number(rig.get<kit::PopupMenu>(popup).enabled());
    for (int r = 0; r < 32; ++r) {
        const auto& select = rig.form().get<kit::CheckBox>(QStringLiteral("CheckBox%1").arg(15 + r));
        const auto& map = rig.form().get<kit::CheckBox>(QStringLiteral("CheckBox%1").arg(73 + r));
        const auto& value = rig.form().get<kit::TextField>(QStringLiteral("TextField%1").arg(9 + r));
        const auto& address = rig.form().get<kit::TextField>(QStringLiteral("TextField%1").arg(44 + r));
        out << QString::number(select.value()) << select.caption() << value.text()
            << QString::number(value.enabled()) << QString::number(map.value()) << address.text()
            << QString::number(address.enabled());
    }
    out << rig.get<kit::Label>("Label50").text() << QString::number(rig.m().IREG_CHECK_COUNT)
        << rig.m().COMP_MODE;
    return out;
}

// The MCU tab and the play switches: the roles, what each role enables, the port C "Int." boxes,
// the slave rows, the tab shown and Fail Stop.
QStringList mcuPanel(testsupport::PlayRig& rig)
{
    QStringList out;
    const auto control = [&rig](const QString& name) -> kit::Control& {
        return rig.form().get<kit::Control>(name);
    };
    for (const char* radio : {"RadioButton10", "RadioButton11", "RadioButton12", "RadioButton15"})
        out << QString::number(rig.get<kit::RadioButton>(radio).value())
            << QString::number(rig.get<kit::RadioButton>(radio).enabled());
    QStringList names = {"PushButton3",  "PushButton5", "PushButton7", "PushButton8",
                         "PushButton13", "PopupMenu1",  "PopupMenu60", "PopupMenu61",
                         "CheckBox57",   "CheckBox58",  "CheckBox59",  "CheckBox60"};
    for (int slave = 0; slave < 8; ++slave)
        names << QStringLiteral("CheckBox%1").arg(7 + slave) << QStringLiteral("PopupMenu%1").arg(51 + slave);
    for (const QString& name : names)
        out << name + QString::number(control(name).enabled());
    for (int box = 118; box <= 121; ++box)
        out << QString::number(rig.form().get<kit::CheckBox>(QStringLiteral("CheckBox%1").arg(box)).value());
    out << QString::number(rig.get<kit::TabPanel>("TabPanel1").value())
        << QString::number(rig.get<kit::CheckBox>("CheckBox106").value());
    return out;
}

// The "Rdat" cells of the script's own rows, the play's framing rows left out.
QStringList results(testsupport::PlayRig& rig)
{
    QStringList out;
    for (int r = 0; r < rig.script().listCount(); ++r) {
        const QString command = rig.script().cell(r, script::record::Command);
        if (command != QLatin1String("Start_of_script") && command != QLatin1String("End_of_script"))
            out << command + QLatin1Char('=') + rig.script().cell(r, script::record::Rdat);
    }
    return out;
}

void expectEqualLists(const QStringList& played, const QStringList& recorded)
{
    ASSERT_EQ(played.size(), recorded.size());
    for (int i = 0; i < recorded.size(); ++i)
        EXPECT_EQ(played[i], recorded[i]) << i;
}

// Stops the recording, plays it in the fresh program and compares both.
void playBackAndCompare(testsupport::PlayRig& rig, testsupport::PlayRig& fresh)
{
    rig.m().RECORD_AUTO_PLAY = 0;
    fresh.playCopyOf(rig.script());
    ASSERT_TRUE(fresh.settle());
    EXPECT_EQ(fresh.status(), QStringLiteral("Done all"));
    {
        SCOPED_TRACE("register tabs");
        expectEqualLists(panels(fresh), panels(rig));
    }
    {
        SCOPED_TRACE("MCU tab");
        expectEqualLists(mcuPanel(fresh), mcuPanel(rig));
    }
    {
        SCOPED_TRACE("results");
        expectEqualLists(results(fresh), results(rig));
    }
}

class NoPushRoundTripTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        fresh.open();
    }

    kit::TextField& field(const char* name) { return rig.get<kit::TextField>(name); }
    kit::TextField& field(const QString& name) { return rig.form().get<kit::TextField>(name); }
    kit::PopupMenu& popup(const char* name) { return rig.get<kit::PopupMenu>(name); }
    kit::CheckBox& box(int number)
    {
        return rig.form().get<kit::CheckBox>(QStringLiteral("CheckBox%1").arg(number));
    }
    // The user's entry: only an enabled field takes one.
    void enter(const QString& name, const QString& text)
    {
        ASSERT_TRUE(field(name).enabled()) << name.toStdString();
        field(name).setText(text);
        field(name).typeKey(Return);
    }
    void enter(const char* name, const char* text) { enter(QLatin1String(name), QLatin1String(text)); }
    void choose(const char* name, int index)
    {
        ASSERT_TRUE(popup(name).enabled()) << name;
        testsupport::choose(rig, name, index);
    }
    void click(const char* radio)
    {
        ASSERT_TRUE(rig.get<kit::RadioButton>(radio).enabled()) << radio;
        rig.get<kit::RadioButton>(radio).setValue(true);
    }
    void push(const char* button)
    {
        ASSERT_TRUE(rig.get<kit::PushButton>(button).enabled()) << button;
        rig.get<kit::PushButton>(button).push();
    }

    void playBackAndCompare()
    {
        ASSERT_GT(rig.script().listCount(), 15);
        ::playBackAndCompare(rig, fresh);
    }

    testsupport::PlayRig rig;
    testsupport::PlayRig fresh;
};

} // namespace

TEST_F(NoPushRoundTripTest, RecordedRegisterWorkPlaysBackIntoAFreshProgram)
{
    rig.m().RECORD_AUTO_PLAY = 1;
    popup("PopupMenu69").setListIndex(3);
    enter("TextField199", "305419896");
    popup("PopupMenu70").setListIndex(2);
    enter("TextField77", "7F");
    enter("TextField168", "5");
    popup("PopupMenu71").setListIndex(3);
    enter("TextField201", "1000");
    rig.get<kit::UpDownArrows>(Regs[2].shift).pushUp();
    rig.get<kit::UpDownArrows>(Regs[2].step).pushDown();
    popup("PopupMenu72").setListIndex(1);
    enter("TextField202", "200");
    rig.get<kit::UpDownArrows>(Regs[3].step).pushUp();
    enter("TextField214", "255");
    testsupport::choose(rig, "PopupMenu73", 3);
    testsupport::choose(rig, "PopupMenu74", 1);
    testsupport::choose(rig, "PopupMenu76", 1);
    box(15).setValue(true);
    box(20).setValue(true);
    enter("TextField9", "A5");
    testsupport::choose(rig, "PopupMenu45", 2);
    testsupport::choose(rig, "PopupMenu12", 2);
    box(78).setValue(true);
    enter("TextField49", "3A");
    playBackAndCompare();
}

// Every member of the register, address-map and MCU tabs, every item of their choices, the bulk
// buttons and the tab changes, recorded as the user does them.
TEST_F(NoPushRoundTripTest, EveryMemberEveryItemAndTheBulkButtonsPlayBack)
{
    rig.m().RECORD_AUTO_PLAY = 1;

    // MCU roles and tabs, Fail Stop.
    // With a port open only the mbed master and the slave can be chosen.
    click("RadioButton12");
    click("RadioButton15");
    click("RadioButton12");
    for (int tab = 0; tab <= 9; ++tab)
        rig.get<kit::TabPanel>("TabPanel1").setValue(tab);
    rig.get<kit::TabPanel>("TabPanel1").setValue(2);
    rig.get<kit::CheckBox>("CheckBox106").setValue(true);
    rig.get<kit::CheckBox>("CheckBox106").setValue(false);
    rig.get<kit::CheckBox>("CheckBox106").setValue(true);

    // Every width item of every TREG, then the values typed, by decimal and by byte.
    for (const auto& reg : {Regs[0], Regs[1], Regs[2], Regs[3]})
        for (int item : {1, 2, 3, 0})
            choose(reg.width, item);
    push("PushButton71");
    const int widths[] = {3, 2, 3, 1};
    const char* decimals[] = {"305419896", "40000", "4294967295", "0042"};
    for (int r = 0; r < 4; ++r) {
        choose(Regs[std::size_t(r)].width, widths[r]);
        enter(Regs[std::size_t(r)].decimal, decimals[r]);
    }
    enter("TextField77", "7F");
    enter("TextField168", "5");
    enter("TextField183", "c3");
    enter("TextField78", "0A");
    enter("TextField214", "70000");
    enter("TextField210", "80");
    enter("TextField213", "a5");

    // Both arrows of every TREG, both ways.
    for (const auto& reg : {Regs[0], Regs[1], Regs[2], Regs[3]}) {
        rig.get<kit::UpDownArrows>(reg.shift).pushUp();
        rig.get<kit::UpDownArrows>(reg.shift).pushDown();
        rig.get<kit::UpDownArrows>(reg.step).pushUp();
        rig.get<kit::UpDownArrows>(reg.step).pushDown();
        rig.get<kit::UpDownArrows>(reg.step).pushDown();
    }

    // Every register row, both box states, every value; the bulk buttons between.
    for (int r = 0; r < 32; ++r) {
        box(15 + r).setValue(true);
        enter(QStringLiteral("TextField%1").arg(9 + r), QString::number(7 * r + 3, 16));
    }
    for (int r = 0; r < 32; r += 3)
        box(15 + r).setValue(false);
    push("PushButton12");
    push("PushButton10");
    push("PushButton45");
    for (int r = 1; r < 32; r += 4)
        box(15 + r).setValue(false);
    for (int r = 0; r < 32; r += 5)
        if (field(QStringLiteral("TextField%1").arg(9 + r)).enabled())
            enter(QStringLiteral("TextField%1").arg(9 + r), QString::number(255 - r, 16));

    // Every write/read and compare item; the compare choice is open on a read only.
    choose("PopupMenu12", 2);
    for (int item = 0; item <= 6; ++item)
        choose("PopupMenu45", item);
    for (int item : {0, 1, 2})
        choose("PopupMenu12", item);
    choose("PopupMenu45", 5);

    // Every destination and source item, transfers into and out of the selected rows.
    for (int item = 0; item <= 6; ++item)
        choose("PopupMenu73", item);
    for (int source = 0; source <= 6; ++source)
        choose("PopupMenu74", source);
    choose("PopupMenu73", 3);
    for (int source : {6, 1, 5, 0})
        choose("PopupMenu74", source);
    choose("PopupMenu73", 2);

    // Every operation, in order; each writes its result into its own row.
    for (int item = 1; item <= 98; ++item)
        choose("PopupMenu76", item);
    enter("TextField214", "4042322160");
    for (int item : {43, 90, 91, 92, 1, 56})
        choose("PopupMenu76", item);

    // Every address-map row, both box states, every address; the map's bulk buttons between.
    rig.get<kit::TabPanel>("TabPanel1").setValue(3);
    for (int r = 0; r < 32; ++r) {
        box(73 + r).setValue(true);
        enter(QStringLiteral("TextField%1").arg(44 + r), QString::number(0x40 + 3 * r, 16));
    }
    for (int r = 0; r < 32; r += 2)
        box(73 + r).setValue(false);
    push("PushButton22");
    push("PushButton21");
    push("PushButton23");
    for (int r = 0; r < 32; r += 3) {
        box(73 + r).setValue(false);
        if (r % 2)
            box(73 + r).setValue(true);
    }
    for (int r = 1; r < 32; r += 6)
        enter(QStringLiteral("TextField%1").arg(44 + r), QString::number(0xA0 + r, 16));
    rig.get<kit::TabPanel>("TabPanel1").setValue(2);

    playBackAndCompare();
}

// Each role row replays as a click on its radio, with the role's own handler: the RasPi master's
// row is "StandAlone_MCU_ARM". All four radios open, as before a port is chosen.
TEST(NoPushRoleRoundTrip, EachRoleRowPlaysBackAsItsRadio)
{
    const auto openRadios = [](testsupport::PlayRig& r) {
        for (const char* radio : {"RadioButton10", "RadioButton11", "RadioButton12", "RadioButton15"})
            r.get<kit::RadioButton>(radio).setEnabled(true);
    };
    struct Case
    {
        const char* radio;
        const char* command;
    };
    for (const Case& k :
         {Case{"RadioButton10", "StandAlone_MCU_ARM"}, Case{"RadioButton11", "StandAlone_MCU_AVR"},
          Case{"RadioButton12", "Master_MCU_ARM"}, Case{"RadioButton15", "Slave_MCU_AVR"}}) {
        SCOPED_TRACE(k.command);
        testsupport::PlayRig rig;
        testsupport::PlayRig fresh;
        rig.open();
        fresh.open();
        openRadios(rig);
        openRadios(fresh);
        rig.m().RECORD_AUTO_PLAY = 1;
        rig.get<kit::RadioButton>(k.radio).setValue(true);
        ASSERT_GE(rig.script().listCount(), 1);
        EXPECT_EQ(rig.script().cell(0, script::record::Command), QLatin1String(k.command));
        playBackAndCompare(rig, fresh);
        EXPECT_TRUE(fresh.get<kit::RadioButton>(k.radio).value());
    }
}
