// A press or a choice that sends a request, made while an earlier request still awaits its reply:
// refused with the one message, it sends nothing, records nothing and changes nothing (a text typed
// for a press stays typed, a popup shows what it held), so that a play of the recording sends only
// what the recording sent.
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/Slider.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "script/PlayRig.h"
#include "support/SimBoard.h"
#include "support/SlaveBay.h"
#include "transport/SendOperation.h"
#include "transport/TransportTexts.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testsupport::PlayRig;

// Functions of the stand-alone AVR's pin map: each press is tried under two that show its panel.
constexpr int PwmOnly = 3;
constexpr int PwmAndLcd = 6;
constexpr int I2cOnly = 7;
constexpr int I2cAndPwm = 8;
constexpr int I2cAndLcd = 9;

void pwmPanel(PlayRig& rig)
{
    rig.get<kit::PopupMenu>("PopupMenu4").setListIndex(5);
    rig.enter("TextField4", QStringLiteral("2000"));
    rig.enter("TextField81", QStringLiteral("1000"));
}

void analogPanel(PlayRig& rig)
{
    rig.get<kit::PopupMenu>("PopupMenu7").setListIndex(1);
    rig.get<kit::PopupMenu>("PopupMenu8").setListIndex(1);
    rig.get<kit::PopupMenu>("PopupMenu5").setListIndex(5);
    rig.get<kit::RadioButton>("RadioButton5").setValue(true);
    rig.get<kit::Slider>("Slider2").setValue(255 - 26);
}

void i2cPanel(PlayRig& rig)
{
    rig.chooseI2cWrite();
}

// A panel the pin map alone sets up.
void asShown(PlayRig&) {}

// "Cursor on" written, so that the popup's title row is a change.
void cursorOn(PlayRig& rig)
{
    rig.get<kit::PopupMenu>("PopupMenu59").setListIndex(2);
}

// How the panels are set up before the earlier request.
struct Setup
{
    void (*panel)(PlayRig&);
    int firstFunction; // the pin map chosen before; the earlier request's choice is `function`
    int function;
};

struct Press
{
    const char* button;
    void (*panel)(PlayRig&);
    int firstFunction;
    int function;
    const char* field = nullptr; // a field the press takes, typed without Return before it
    const char* typed = nullptr;
    bool underMaster = true; // false: its panel is shown in the stand-alone role only

    Setup setup() const { return {panel, firstFunction, function}; }
};

enum class Earlier
{
    PinMapRead, // the stand-alone AVR's pin function chosen
    MaskWrite,  // a slave ticked behind the mbed master: its select mask written
    Execute,    // the "REGs" tab's Execute, reading row 0x00
};

std::string earlierName(Earlier e)
{
    const char* names[] = {"a pin-map read", "an mbed mask write", "a register read"};
    return names[int(e)];
}

// The program connected and its panels set up by hand, register row 0x00 ticked for a read and the
// register tab's shortcuts on; the board's logs and the messages cleared.
void prepare(PlayRig& rig, testsupport::SlaveBay& bay, const Setup& setup, Earlier earlier)
{
    rig.open();
    if (earlier == Earlier::MaskWrite) {
        ASSERT_TRUE(rig.chooseRole("RadioButton12"));
        rig.fakes.board.setSlaveBay(&bay);
        bay.setPresent(0, 0x10);
        rig.get<kit::PushButton>("PushButton7").push();
        for (int i = 0; i < 50 && rig.m().SLAVE_SCAN_MODE == 1; ++i) {
            rig.fakes.serial.deliverPending();
            if (rig.m().SLAVE_SCAN_MODE == 1)
                rig.get<kit::Timer>("Timer1").fire();
        }
        ASSERT_NE(rig.m().SLAVE_SCAN_MODE, 1);
        ASSERT_TRUE(rig.get<kit::CheckBox>("CheckBox7").enabled());
        rig.get<kit::PopupMenu>("PopupMenu51").setListIndex(setup.function);
    } else {
        ASSERT_TRUE(rig.chooseRole("RadioButton11"));
        ASSERT_TRUE(rig.choosePinMap(earlier == Earlier::PinMapRead ? setup.firstFunction : setup.function));
    }
    rig.get<kit::CheckBox>("CheckBox138").setValue(true);
    rig.get<kit::CheckBox>("CheckBox15").setValue(true);
    rig.get<kit::PopupMenu>("PopupMenu12").setListIndex(2);
    setup.panel(rig);
    ASSERT_TRUE(rig.settle());
    rig.fakes.board.clearLogs();
    rig.fakes.dialogs.clear();
}

void sendEarlier(PlayRig& rig, const Setup& setup, Earlier earlier)
{
    switch (earlier) {
    case Earlier::PinMapRead:
        rig.get<kit::PopupMenu>("PopupMenu60").setListIndex(setup.function);
        break;
    case Earlier::MaskWrite:
        rig.get<kit::CheckBox>("CheckBox7").setValue(true);
        break;
    case Earlier::Execute:
        rig.get<kit::PushButton>("PushButton9").push();
        break;
    }
}

// The earlier request sent while recording, then `act` before its reply: refused with the one
// message, no frame and no row (what else it must leave alone, `act` checks); then the recording
// saved and played in a fresh run set up alike sends the recording's frame alone.
void actUnder(const Setup& setup, Earlier earlier, const std::function<void(PlayRig&)>& act)
{
    PlayRig rig;
    testsupport::SlaveBay bay;
    ASSERT_NO_FATAL_FAILURE(prepare(rig, bay, setup, earlier));
    rig.recordOn();
    sendEarlier(rig, setup, earlier);
    ASSERT_TRUE(transport::SendOperation::awaitingReply(rig.context()));
    ASSERT_EQ(rig.fakes.board.frames().size(), 1);
    const QStringList rows = rig.commands();
    ASSERT_FALSE(rows.isEmpty()) << "the earlier request's row";

    ASSERT_NO_FATAL_FAILURE(act(rig));
    // Refused as a whole, with Send's own words.
    EXPECT_EQ(rig.messages(), QStringList{transport::TransportTexts::awaitingReplyMessage()});
    EXPECT_EQ(rig.fakes.board.frames().size(), 1);
    EXPECT_EQ(rig.commands(), rows);
    ASSERT_TRUE(rig.settle());
    rig.m().RECORD_AUTO_PLAY = 0;
    const QList<QByteArray> recorded = rig.fakes.board.frames();
    ASSERT_EQ(recorded.size(), 1);

    // Saved, loaded in a fresh run set up alike, and played: the recording's frame alone.
    rig.fakes.dialogs.queueSavePath(rig.fakes.folder.filePath(QStringLiteral("press.txt")));
    rig.get<kit::PopupMenu>("PopupMenu75").setListIndex(4);
    const QByteArray saved = rig.fakes.folder.readFile(QStringLiteral("press.txt"));
    ASSERT_FALSE(saved.isEmpty());
    PlayRig fresh;
    testsupport::SlaveBay freshBay;
    ASSERT_NO_FATAL_FAILURE(prepare(fresh, freshBay, setup, earlier));
    fresh.fakes.dialogs.queueOpenPath(fresh.fakes.folder.writeFile(QStringLiteral("press.txt"), saved));
    fresh.get<kit::PushButton>("PushButton17").push();
    QStringList loaded = fresh.commands();
    loaded.removeAll(QStringLiteral("Start_of_script"));
    loaded.removeAll(QStringLiteral("End_of_script"));
    ASSERT_EQ(loaded, rows);
    fresh.frame();
    fresh.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
    fresh.click(script::play::PlayControls::PlayAll);
    ASSERT_TRUE(fresh.settle());
    EXPECT_EQ(fresh.status(), QStringLiteral("Done all"));
    EXPECT_TRUE(fresh.messages().isEmpty()) << fresh.messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(fresh.fakes.board.frames(), recorded);
}

void pressUnder(const Press& press, Earlier earlier)
{
    actUnder(press.setup(), earlier, [&press](PlayRig& rig) {
        if (press.field)
            rig.type(press.field, QLatin1String(press.typed));
        ASSERT_TRUE(rig.get<kit::PushButton>(press.button).enabled()) << "a press the user can make";
        rig.get<kit::PushButton>(press.button).push();
        if (press.field) {
            // Left for the press made once the reply has come, or for the field's own Return.
            auto& field = rig.get<kit::TextField>(press.field);
            EXPECT_EQ(field.text(), QLatin1String(press.typed));
            EXPECT_TRUE(field.unconfirmed());
        }
    });
}

struct Choice
{
    const char* popup;
    int index; // the row chosen under the earlier request
    void (*panel)(PlayRig&);
    int firstFunction;
    int function;
    bool underMaster = true;
    bool byReplay = false; // a popup only a play's row sets, by program, its Change forced

    Setup setup() const { return {panel, firstFunction, function}; }
};

// What the choices change besides their popup: the "Selected function" labels and the LCD grid.
QStringList shown(PlayRig& rig)
{
    return {rig.get<kit::Label>("Label21").text(), rig.get<kit::Label>("Label119").text(),
            rig.get<kit::TextField>("TextField122").visible() ? QStringLiteral("20 x 4")
                                                              : QStringLiteral("16 x 2")};
}

void chooseUnder(const Choice& choice, Earlier earlier)
{
    actUnder(choice.setup(), earlier, [&choice](PlayRig& rig) {
        auto& popup = rig.get<kit::PopupMenu>(choice.popup);
        const int held = popup.listIndex();
        ASSERT_NE(held, choice.index);
        const QStringList before = shown(rig);
        if (choice.byReplay) {
            popup.setListIndex(choice.index, kit::Fire::Always);
        } else {
            // As the user picks the row: the box shows it before the popup hears of it.
            ASSERT_TRUE(popup.enabled()) << "a choice the user can make";
            auto* box = static_cast<QComboBox*>(popup.widget());
            box->setCurrentIndex(choice.index);
            emit box->activated(choice.index);
            EXPECT_EQ(box->currentIndex(), held) << "the box shows the row it held";
        }
        EXPECT_EQ(popup.listIndex(), held);
        EXPECT_EQ(shown(rig), before);
    });
}

} // namespace

TEST(PressUnderRequest, IsRefusedBeforeItTakesRecordsOrSendsAnything)
{
    const Press presses[] = {
        {"PushButton9", asShown, PwmOnly, I2cAndPwm},                               // "REGs" Execute
        {"PushButton5", pwmPanel, PwmAndLcd, PwmOnly, "TextField4", "3000", false}, // motor / PWM Execute
        {"PushButton3", pwmPanel, PwmAndLcd, PwmOnly, nullptr, nullptr, false},     // Forced stop
        {"PushButton8", i2cPanel, I2cOnly, I2cAndPwm, "TextField189", "7"},         // SPI / I2C Execute
        {"PushButton6", analogPanel, PwmOnly, I2cAndPwm, "TextField7", "100"},      // analog Execute
        {"PushButton82", analogPanel, PwmOnly, I2cAndPwm, "TextField7", "100"},     // ADC shortcut
        {"PushButton83", i2cPanel, I2cOnly, I2cAndPwm, "TextField190", "7E"},       // SPI shortcut
        {"PushButton26", pwmPanel, PwmOnly, PwmAndLcd, "TextField4", "3000"},       // PWM shortcut
        {"PushButton14", asShown, PwmOnly, I2cAndPwm},                              // port I/O Execute
        {"PushButton16", asShown, PwmOnly, I2cAndPwm},                              // Set interrupt
        {"PushButton39", asShown, PwmAndLcd, I2cAndLcd},                            // Set char.
    };
    for (const Press& press : presses)
        for (const Earlier earlier : {Earlier::PinMapRead, Earlier::MaskWrite, Earlier::Execute}) {
            if (earlier == Earlier::MaskWrite && !press.underMaster)
                continue;
            SCOPED_TRACE(std::string(press.button) + " after " + earlierName(earlier));
            pressUnder(press, earlier);
        }
}

TEST(PressUnderRequest, AChoiceThatSendsIsRefusedAndShowsWhatItHeld)
{
    const Choice choices[] = {
        {"PopupMenu60", 1, asShown, PwmOnly, I2cAndPwm, false},      // the pin map: "SPI only"
        {"PopupMenu60", 0, asShown, PwmOnly, I2cAndPwm, false},      // "Select Function" records none
        {"PopupMenu61", 1, asShown, PwmOnly, I2cAndPwm, true, true}, // the ARM pin map, replayed
        {"PopupMenu49", 1, asShown, PwmAndLcd, I2cAndLcd},           // "16 x 2  LCD"
        {"PopupMenu59", 2, asShown, PwmAndLcd, I2cAndLcd},           // "Cursor on"
        {"PopupMenu59", 0, cursorOn, PwmAndLcd, I2cAndLcd},          // its title row writes FF00
    };
    for (const Choice& choice : choices)
        for (const Earlier earlier : {Earlier::PinMapRead, Earlier::MaskWrite, Earlier::Execute}) {
            if (earlier == Earlier::MaskWrite && !choice.underMaster)
                continue;
            SCOPED_TRACE(std::string(choice.popup) + " row " + std::to_string(choice.index) + " after " +
                         earlierName(earlier));
            chooseUnder(choice, earlier);
        }
}
