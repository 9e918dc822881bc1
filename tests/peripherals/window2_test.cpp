// The mechanical settings window, reached by a program push of its disabled opening button.
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "peripherals/motor/MechanicalEntry.h"
#include "peripherals/motor/Window2.h"
#include "script/PlayRig.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

namespace {

const QString Return = QString(QChar(13));

class Window2Test : public ::testing::Test
{
protected:
    void SetUp() override { rig.open(); }

    peripherals::motor::Window2* window() { return peripherals::motor::Window2::existing(rig.context()); }
    void open() { rig.get<kit::PushButton>("PushButton46").push(); }
    kit::TextField& field(const char* name)
    {
        return window()->form().get<kit::TextField>(QLatin1String(name));
    }
    QString label(const char* name) { return window()->form().get<kit::Label>(QLatin1String(name)).text(); }
    bool enter(const char* name, const QString& typed, const QString& key = Return)
    {
        field(name).setText(typed);
        return field(name).typeKey(key);
    }
    void closeFromTitleBar()
    {
        window()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    testsupport::PlayRig rig;
};

} // namespace

TEST_F(Window2Test, OpensOnceHidesWithItsTextsAndClosesWithoutThem)
{
    ASSERT_EQ(window(), nullptr);
    ASSERT_FALSE(rig.get<kit::PushButton>("PushButton46").enabled());
    rig.fakes.clock.set(250);
    open();
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Mecanical Settings"));
    EXPECT_EQ(window()->width(), 622);
    EXPECT_EQ(window()->height(), 263);
    EXPECT_EQ(rig.m().Temp_TICK_Time, 250);
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(window()->form().get<kit::TextField>(QStringLiteral("TextField%1").arg(n)).text(),
                  QString());
    for (const char* name : {"Label14", "Label15", "Label16"})
        EXPECT_EQ(label(name), QStringLiteral("XXX"));
    EXPECT_FALSE(window()->form().get<kit::CheckBox>(QStringLiteral("CheckBox1")).value());
    EXPECT_EQ(rig.script().listCount(), 0);

    peripherals::motor::Window2* first = window();
    field("TextField1").setText(QStringLiteral("1.8"));
    window()->form().get<kit::PushButton>(QStringLiteral("PushButton1")).push();
    EXPECT_FALSE(first->isVisible());
    rig.fakes.clock.set(300);
    open();
    EXPECT_EQ(window(), first);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(field("TextField1").text(), QStringLiteral("1.8"));
    EXPECT_EQ(rig.m().Temp_TICK_Time, 300);

    closeFromTitleBar();
    EXPECT_EQ(window(), nullptr);
    open();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(field("TextField1").text(), QString());
}

TEST_F(Window2Test, RackGearBoxEnablesTheDistanceEntry)
{
    open();
    auto& box = window()->form().get<kit::CheckBox>(QStringLiteral("CheckBox1"));
    auto& distance = rig.get<kit::TextField>("TextField188");
    auto& setOrigin = rig.get<kit::PushButton>("PushButton47");
    const double mark = rig.m().Temp_TICK_Time;
    rig.fakes.clock.set(900);
    box.setValue(true);
    EXPECT_TRUE(distance.enabled());
    EXPECT_TRUE(setOrigin.enabled());
    EXPECT_FALSE(rig.get<kit::Label>("Label101").enabled());
    distance.setText(QStringLiteral("12"));
    box.setValue(false);
    EXPECT_FALSE(distance.enabled());
    EXPECT_FALSE(setOrigin.enabled());
    EXPECT_EQ(distance.text(), QString());
    EXPECT_EQ(rig.script().listCount(), 0);
    EXPECT_EQ(rig.m().Temp_TICK_Time, mark);
}

TEST_F(Window2Test, BadEntriesAreReportedThenEmptied)
{
    open();
    const struct
    {
        const char* utf8;
        peripherals::motor::MechanicalEntry::Verdict verdict;
    } cases[] = {
        {"-5", peripherals::motor::MechanicalEntry::BadStart},
        {"", peripherals::motor::MechanicalEntry::BadStart},
        {"5-", peripherals::motor::MechanicalEntry::NotANumber},
        {"1234567890", peripherals::motor::MechanicalEntry::TooLong},
        {"12345678.9", peripherals::motor::MechanicalEntry::TooLong},
        {"1.2.3", peripherals::motor::MechanicalEntry::NotANumber},
        {"\xEF\xBC\x95", peripherals::motor::MechanicalEntry::NotANumber},
        {"\xEF\xBC\x95\xEF\xBC\x95\xEF\xBC\x95\xEF\xBC\x95", peripherals::motor::MechanicalEntry::TooLong},
    };
    rig.m().RECORD_AUTO_PLAY = 1;
    QString shownWith;
    rig.fakes.dialogs.setOnMessage([&](const QString&) { shownWith = field("TextField2").text(); });
    for (const auto& c : cases) {
        rig.fakes.dialogs.clear();
        const QString typed = QString::fromUtf8(c.utf8);
        EXPECT_FALSE(enter("TextField2", typed)) << c.utf8;
        EXPECT_EQ(rig.messages(), QStringList{peripherals::motor::MechanicalEntry::message(c.verdict)})
            << c.utf8;
        EXPECT_EQ(shownWith, typed);
        EXPECT_EQ(field("TextField2").text(), QString());
    }
    EXPECT_EQ(rig.script().listCount(), 0);
    EXPECT_EQ(label("Label14"), QStringLiteral("XXX"));

    // Other keys start no check.
    rig.fakes.dialogs.clear();
    field("TextField2").setText(QStringLiteral("-"));
    field("TextField2").typeKey(QStringLiteral("1"));
    EXPECT_TRUE(rig.messages().isEmpty());
}

TEST_F(Window2Test, AcceptedEntriesShowTheFinalAngleAndAppendTheirRow)
{
    for (int r = 0; r < 5; ++r)
        rig.addRow(QStringLiteral("Row%1").arg(r), QStringLiteral("REG_panel_and_Push_0"));
    rig.script().setListIndex(2);
    rig.m().Selected_Line = 2;
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.m().COMP_MODE = QStringLiteral("GT");
    rig.fakes.clock.set(1000);
    open();

    rig.fakes.clock.set(1060);
    EXPECT_FALSE(enter("TextField1", QStringLiteral("1.8"), QString(QChar(9))));
    EXPECT_EQ(label("Label14"), QStringLiteral("XXX")); // the gear ratio is still empty
    rig.fakes.clock.set(1180);
    enter("TextField2", QStringLiteral("10"));
    EXPECT_EQ(label("Label14"), QStringLiteral("18"));
    enter("TextField7", QStringLiteral("."));
    EXPECT_EQ(label("Label14"), QStringLiteral("18"));

    ASSERT_EQ(rig.script().listCount(), 8);
    EXPECT_EQ(rig.script().rowCells(5), (QStringList{"6", "OFF", "Motor_00_deg_step_set", "GT", "1.8", "60",
                                                     "", "", "7100", "", "", ""}));
    EXPECT_EQ(rig.script().cell(6, script::record::Command), QStringLiteral("Motor_00_Gear_ratio_set"));
    EXPECT_EQ(rig.script().cell(6, script::record::Ticks), QStringLiteral("180"));
    EXPECT_EQ(rig.script().cell(7, script::record::ExeNo), QStringLiteral("8"));
    EXPECT_EQ(rig.script().cell(7, script::record::Command), QStringLiteral("Motor_00_mm_step_set"));
    EXPECT_EQ(rig.script().listIndex(), 2);
    EXPECT_EQ(rig.m().Selected_Line, 2);
    EXPECT_EQ(rig.m().Temp_TICK_Time, 1000);

    // Recording off: the label still follows, no row.
    rig.m().RECORD_AUTO_PLAY = 0;
    enter("TextField5", QStringLiteral("0.9"));
    field("TextField6").setText(QStringLiteral("4")); // typed, not confirmed
    enter("TextField5", QStringLiteral("0.9"));
    EXPECT_EQ(label("Label16"), QStringLiteral("3.6"));
    EXPECT_EQ(rig.script().listCount(), 8);
}

// A framed script keeps its End_of_script last: the window's rows go in just before it, and the
// row shown selected stays the selected line, End_of_script or a row above the new ones.
TEST(Window2, InAFramedScriptTheRowsGoBeforeEndOfScript)
{
    for (const int selected : {4, 1}) {
        SCOPED_TRACE(selected);
        testsupport::PlayRig framed;
        framed.open();
        for (int r = 0; r < 3; ++r)
            framed.addRow(QStringLiteral("Row%1").arg(r), QStringLiteral("REG_panel_and_Push_0"));
        framed.frame();
        ASSERT_EQ(framed.script().listCount(), 5);
        framed.script().setListIndex(selected);
        framed.m().Selected_Line = selected;
        framed.m().RECORD_AUTO_PLAY = 1;
        framed.get<kit::PushButton>("PushButton46").push();
        auto& form = peripherals::motor::Window2::existing(framed.context())->form();
        form.get<kit::TextField>(QStringLiteral("TextField1")).setText(QStringLiteral("1.8"));
        form.get<kit::TextField>(QStringLiteral("TextField1")).typeKey(Return);
        form.get<kit::TextField>(QStringLiteral("TextField2")).setText(QStringLiteral("10"));
        form.get<kit::TextField>(QStringLiteral("TextField2")).typeKey(Return);

        EXPECT_EQ(framed.commands(),
                  (QStringList{"Start_of_script", "Row0", "Row1", "Row2", "Motor_00_deg_step_set",
                               "Motor_00_Gear_ratio_set", "End_of_script"}));
        EXPECT_EQ(framed.script().cell(4, script::record::ExeNo), QStringLiteral("5"));
        EXPECT_EQ(framed.script().cell(5, script::record::ExeNo), QStringLiteral("6"));
        const int shown = selected == 4 ? 6 : selected;
        EXPECT_EQ(framed.script().listIndex(), shown);
        EXPECT_EQ(framed.m().Selected_Line, shown);
        // The next play frames nothing again.
        framed.click(script::play::PlayControls::Stop);
        EXPECT_EQ(framed.script().listCount(), 7);
        EXPECT_EQ(framed.script().cell(6, script::record::Command), QStringLiteral("End_of_script"));
    }
}

// The final angle is a read-out of six digits; the row keeps the ratio as typed.
TEST_F(Window2Test, TheFinalAngleShowsSixDigitsAndTheRowEveryTypedOne)
{
    rig.m().RECORD_AUTO_PLAY = 1;
    open();
    enter("TextField3", QStringLiteral("1.8"));
    enter("TextField4", QStringLiteral("1.2345678"));
    EXPECT_EQ(label("Label15"), QStringLiteral("2.22222"));
    ASSERT_EQ(rig.script().listCount(), 2);
    EXPECT_EQ(rig.script().cell(1, script::record::Command), QStringLiteral("Motor_01_Gear_ratio_set"));
    EXPECT_EQ(rig.script().cell(1, script::record::Val1), QStringLiteral("1.2345678"));
}
