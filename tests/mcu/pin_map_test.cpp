// The pin map and the pin-function popups on the window, every other handler a spy that notes its
// run: which port I/O handlers the pin map's sets run, in which order and in which state.
#include "shared/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "mcu/PinMap.h"
#include "script/record/Recorder.h"
#include "support/RecordedRows.h"
#include "support/FunctionControlNames.h"
#include "support/WindowRig.h"
#include "ui/main_window/WindowDesign.h"
#include "app/OwnerWiring.h"

#include <gtest/gtest.h>

namespace {

// PB5 .. PB0, PD7 .. PD2.
const char* const directionPopups[12] = {"PopupMenu16", "PopupMenu17", "PopupMenu18", "PopupMenu19",
                                         "PopupMenu20", "PopupMenu21", "PopupMenu30", "PopupMenu31",
                                         "PopupMenu32", "PopupMenu33", "PopupMenu34", "PopupMenu35"};

QStringList directionRuns(int row)
{
    QStringList out;
    for (const char* popup : directionPopups)
        out << QStringLiteral("%1_Change %2").arg(QLatin1String(popup)).arg(row);
    return out;
}

class PinMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mcu::PinMap::bind(rig.handlers, context);
        for (const QString& name : ui::designBoundHandlers())
            if (!rig.handlers.contains(name))
                rig.handlers.add(name, [this, name](kit::Control& control, const kit::EventArgs&) {
                    // A box notes whether it ran enabled, a popup the row it ran for.
                    QString run = name;
                    if (auto* box = dynamic_cast<kit::CheckBox*>(&control))
                        run += box->enabled() ? QStringLiteral(" enabled") : QStringLiteral(" disabled");
                    else if (auto* popup = dynamic_cast<kit::PopupMenu*>(&control))
                        run += QLatin1Char(' ') + QString::number(popup->listIndex());
                    log << run;
                    return false;
                });
        rig.build();
        context.services = rig.services;
        context.form = &rig.form();
        context.pages = &rig.window->pages();
        app::wireOwners(context);
        radio("RadioButton11").setValue(true, kit::Fire::Never);
    }

    template <class T> T& get(const char* name) { return rig.get<T>(name); }
    kit::RadioButton& radio(const char* name) { return get<kit::RadioButton>(name); }
    kit::PopupMenu& avr() { return get<kit::PopupMenu>("PopupMenu60"); }
    kit::PopupMenu& arm() { return get<kit::PopupMenu>("PopupMenu61"); }
    kit::Listbox& script() { return get<kit::Listbox>("Listbox1"); }
    QStringList pushPinMap()
    {
        log.clear();
        get<kit::PushButton>("PushButton42").push();
        return log;
    }
    // The twelve direction popups' rows, "444444444444".
    QString rows()
    {
        QString out;
        for (const char* popup : directionPopups)
            out += QString::number(get<kit::PopupMenu>(popup).listIndex());
        return out;
    }

    testsupport::WindowRig rig;
    shared::AppContext context;
    QStringList log;
};

} // namespace

TEST_F(PinMapTest, EveryDirectionChangeRunsItsHandlerAndLockedBoxesRunNone)
{
    EXPECT_TRUE(pushPinMap().isEmpty()) << "nothing to free or lock on a fresh window";
    avr().setListIndex(2, kit::Fire::Never);
    EXPECT_EQ(pushPinMap(), directionRuns(4));
    EXPECT_EQ(rows(), QStringLiteral("444444444444"));
    EXPECT_EQ(context.m.AVR_Pin_Map_mode, 2);
    // Again: every pin freed to row 0, then locked at row 4 once more.
    EXPECT_EQ(pushPinMap(), directionRuns(0) + directionRuns(4));

    // A pin the user edited is cleared while enabled, before anything else runs.
    avr().setListIndex(0, kit::Fire::Never);
    pushPinMap();
    get<kit::CheckBox>("CheckBox49").setValue(true, kit::Fire::Never);
    avr().setListIndex(2, kit::Fire::Never);
    const QStringList runs = pushPinMap();
    ASSERT_FALSE(runs.isEmpty());
    EXPECT_EQ(runs.first(), QStringLiteral("CheckBox49_Action enabled"));
    EXPECT_EQ(runs.mid(1), directionRuns(4));
    EXPECT_FALSE(get<kit::CheckBox>("CheckBox49").value());
}

TEST_F(PinMapTest, RolesChooseThePopupThatIsApplied)
{
    avr().setListIndex(3, kit::Fire::Never);
    arm().setListIndex(2, kit::Fire::Never);
    get<kit::PopupMenu>("PopupMenu51").setListIndex(4, kit::Fire::Never);
    struct Case
    {
        const char* radio; // nullptr: no role
        const char* rows;
        int mode;
    };
    const Case cases[] = {
        {"RadioButton10", "444444444444", 2}, {"RadioButton12", "444444444444", 2},
        {"RadioButton11", "000400000000", 3}, {"RadioButton15", "000044444400", 0},
        {nullptr, "000000000000", 0}, // eight passes of the index the slave role left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio ? c.radio : "none");
        for (const char* r : {"RadioButton10", "RadioButton11", "RadioButton12", "RadioButton15"})
            radio(r).setValue(c.radio && QLatin1String(r) == QLatin1String(c.radio), kit::Fire::Never);
        pushPinMap();
        EXPECT_EQ(rows(), QLatin1String(c.rows));
        EXPECT_EQ(context.m.AVR_Pin_Map_mode, c.mode);
    }
    context.m.AVR_Pin_Map_mode = 6;
    pushPinMap();
    EXPECT_EQ(rows(), QStringLiteral("000444444400"));
}

TEST_F(PinMapTest, AvrChoiceShowsRecordsMapsThenSends)
{
    context.m.RECORD_AUTO_PLAY = 1;
    context.m.Temp_TICK_Time = 1234;
    avr().setEnabled(true);
    avr().setListIndex(5);
    ASSERT_EQ(script().listCount(), 1);
    QStringList cells;
    for (int col = 0; col < 12; ++col)
        cells << script().cell(0, col);
    EXPECT_EQ(cells, testsupport::recordedRow(QStringLiteral("SPI_LCD_AVR_M"), QString(), QString(),
                                              QStringLiteral("MCU_panel_and_Push_1")));
    EXPECT_EQ(context.m.Selected_Line, 0);
    EXPECT_EQ(context.m.Temp_TICK_Time, 1234);
    // The pin map ran (its locks set the direction popups) before Send.
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.last(), QStringLiteral("PushButton1_Action"));
    EXPECT_EQ(log.count(QStringLiteral("PushButton1_Action")), 1);
    EXPECT_EQ(rows(), QStringLiteral("404444444400"));
    EXPECT_EQ(get<kit::TextField>("TextField1").text(), QStringLiteral("31F1FF05"));
    EXPECT_EQ(get<kit::Label>("Label119").text(), QStringLiteral("「SPI」 function"));

    // No row for the heading, nor for a disabled popup set by a replay; both still map and send.
    log.clear();
    avr().setListIndex(0);
    EXPECT_EQ(script().listCount(), 1);
    EXPECT_EQ(log.last(), QStringLiteral("PushButton1_Action"));
    EXPECT_EQ(get<kit::TextField>("TextField1").text(), QStringLiteral("31F1FF00"));
    EXPECT_EQ(rows(), QStringLiteral("000000000000"));
    avr().setEnabled(false);
    log.clear();
    avr().setListIndex(2);
    EXPECT_EQ(script().listCount(), 1);
    EXPECT_EQ(rows(), QStringLiteral("444444444444"));
    EXPECT_EQ(get<kit::TextField>("TextField1").text(), QStringLiteral("31F1FF02"));
    EXPECT_EQ(get<kit::Label>("Label21").text(), QStringLiteral("Stepper Motor"));
}

TEST_F(PinMapTest, I2cChoiceTakesTheBusPinsWhetherRecordedOrNot)
{
    for (const int recording : {1, 0}) {
        SCOPED_TRACE(recording);
        context.m.RECORD_AUTO_PLAY = recording;
        avr().setEnabled(true);
        avr().setListIndex(0);
        for (const char* box : {"CheckBox57", "CheckBox58"})
            get<kit::CheckBox>(box).setValue(true, kit::Fire::Never);
        log.clear();
        avr().setListIndex(7);
        // Disabled before cleared: their handlers run, and run disabled, so they record nothing.
        const int first = int(log.indexOf(QStringLiteral("CheckBox57_Action disabled")));
        EXPECT_GE(first, 0);
        EXPECT_EQ(log.mid(first, 2),
                  (QStringList{"CheckBox57_Action disabled", "CheckBox58_Action disabled"}));
        EXPECT_FALSE(get<kit::CheckBox>("CheckBox57").value());
        EXPECT_FALSE(get<kit::CheckBox>("CheckBox58").value());
        // The pin map gives them back outside the slave role.
        EXPECT_TRUE(get<kit::CheckBox>("CheckBox57").enabled());
        EXPECT_TRUE(get<kit::CheckBox>("CheckBox58").enabled());
        EXPECT_EQ(get<kit::Label>("Label119").text(), QStringLiteral("「I2C」 function"));
    }
}

TEST_F(PinMapTest, ArmChoiceRecordsNothingAndKeepsTheSpiModesOnNone)
{
    context.m.RECORD_AUTO_PLAY = 1;
    radio("RadioButton11").setValue(false, kit::Fire::Never);
    radio("RadioButton10").setValue(true, kit::Fire::Never);
    avr().setListIndex(4, kit::Fire::Never);
    arm().setListIndex(1);
    EXPECT_EQ(get<kit::Label>("Label119").text(), QStringLiteral("「SPI」 function"));
    for (const char* control : testsupport::functionControlNames)
        EXPECT_EQ(get<kit::Control>(control).enabled(),
                  QLatin1String(control) != QLatin1String("TextField240") &&
                      QLatin1String(control) != QLatin1String("PopupMenu9"))
            << control;
    EXPECT_EQ(rows(), QStringLiteral("404400000000"));
    EXPECT_EQ(get<kit::TextField>("TextField1").text(), QStringLiteral("31F1FF01"));

    arm().setListIndex(2);
    EXPECT_EQ(get<kit::Label>("Label119").text(), QStringLiteral(" Not selected"));
    EXPECT_EQ(get<kit::Label>("Label21").text(), QStringLiteral("Stepper Motor"));
    for (const char* control : {"TextField240", "PopupMenu9", "PushButton8"})
        EXPECT_FALSE(get<kit::Control>(control).enabled()) << control;
    for (int r = 16; r <= 21; ++r)
        EXPECT_TRUE(rig.form().get<kit::RadioButton>(QStringLiteral("RadioButton%1").arg(r)).enabled()) << r;
    EXPECT_EQ(rows(), QStringLiteral("444444444444"));
    EXPECT_EQ(get<kit::TextField>("TextField1").text(), QStringLiteral("31F1FF02"));
    EXPECT_EQ(script().listCount(), 0);
}
