// What the user does on the "REGs" tab while its read of register row 0x00 still awaits the board's
// reply. An action on what that reply writes or compares (the rows' ticks and values, the compare
// mode, a transfer to or from the rows) is refused with one message, records nothing and changes
// nothing; once the reply is in, the same action works and records once. A play of the recording in
// a fresh run then sends what the recording sent and judges the read as it was judged.
#include "kit/CheckBox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TabPanel.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "registers/AwaitedRegisterRead.h"
#include "script/PlayRig.h"
#include "support/FieldEdits.h"
#include "support/RegisterTabNames.h"
#include "support/SimBoard.h"
#include "transport/SendOperation.h"
#include "ui/main_window/WindowPages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testsupport::choose;
using testsupport::PlayRig;

const QString Return = QString(QChar(13));

constexpr int WriteIreg = 1;
constexpr int ReadIreg = 2;
constexpr int Equal = 2; // the compare mode "="
constexpr int Treg0 = 1; // the transfer popups' TREG0
constexpr int Ireg = 6;

kit::CheckBox& box(PlayRig& rig, int row)
{
    return rig.form().get<kit::CheckBox>(QStringLiteral("CheckBox%1").arg(15 + row));
}
kit::TextField& value(PlayRig& rig, int row)
{
    return rig.form().get<kit::TextField>(QStringLiteral("TextField%1").arg(9 + row));
}
void click(PlayRig& rig, const char* button)
{
    static_cast<QPushButton*>(rig.get<kit::PushButton>(button).widget())->click();
}

// Everything on the tab that the reply or these actions could change.
QStringList tab(PlayRig& rig)
{
    QStringList out;
    for (int row = 0; row < 32; ++row)
        out << QString::number(box(rig, row).value()) + QLatin1Char(':') + value(rig, row).text();
    for (const char* popup : {"PopupMenu12", "PopupMenu45", "PopupMenu73", "PopupMenu74"})
        out << QString::number(rig.get<kit::PopupMenu>(popup).listIndex());
    for (const auto& reg : testsupport::tempRegisterNames()) {
        for (const char* byte : reg.bytes)
            out << rig.get<kit::TextField>(byte).text();
        out << rig.get<kit::TextField>(reg.decimal).text();
    }
    return out;
}

// What the reads judged, live and in a play alike: how many of their compares failed.
QString failCount(PlayRig& rig)
{
    return rig.context().pages->script.failCount->text();
}

struct Action
{
    const char* what;
    void (*setup)(PlayRig&); // the tab as set up by hand before the read, in both runs
    void (*act)(PlayRig&);   // under the read, and once more after its reply
    void (*use)(PlayRig&);   // after that, before the write that sends the rows
    bool refused = true;     // false: nothing the reply writes or compares, so it stays free
};

void none(PlayRig&) {}

void tickRow1(PlayRig& rig)
{
    box(rig, 1).click();
}
void typeInRow0(PlayRig& rig)
{
    const bool swallowed = value(rig, 0).typeKey(QStringLiteral("7"));
    if (transport::SendOperation::awaitingReply(rig.context())) {
        EXPECT_TRUE(swallowed);
    } else {
        // Once the reply is in, the entry goes through as ever.
        value(rig, 0).setText(QStringLiteral("77"));
        value(rig, 0).typeKey(Return);
    }
}
// A change to row 0x00's value that comes by no key KeyDown sees, an input method's among them.
// Once the reply is in it goes through, and 77 is entered there.
void editRow0(PlayRig& rig, const std::function<void(QLineEdit&)>& edit)
{
    const bool owed = transport::SendOperation::awaitingReply(rig.context());
    QGuiApplication::clipboard()->setText(QStringLiteral("77"));
    edit(*static_cast<QLineEdit*>(value(rig, 0).widget()));
    if (!owed)
        rig.enter("TextField9", QStringLiteral("77"));
}
void pasteByShiftInsert(PlayRig& rig)
{
    editRow0(rig, [](QLineEdit& edit) { QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier); });
}
void pasteFromMenu(PlayRig& rig)
{
    editRow0(rig, [](QLineEdit& edit) { testsupport::chooseInMenu(edit, QStringLiteral("&Paste")); });
}
void cutFromMenu(PlayRig& rig)
{
    editRow0(rig, [](QLineEdit& edit) {
        edit.selectAll();
        testsupport::chooseInMenu(edit, QStringLiteral("Cu&t"));
    });
}
void undoFromMenu(PlayRig& rig)
{
    editRow0(rig, [](QLineEdit& edit) { testsupport::chooseInMenu(edit, QStringLiteral("&Undo")); });
}
// "Paste" of the window's "Edit" menu, which acts on the field that has the focus.
void pasteFromEditMenu(PlayRig& rig)
{
    editRow0(rig, [](QLineEdit& edit) {
        edit.window()->show();
        QApplication::setActiveWindow(edit.window());
        edit.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &edit);
        auto* paste = edit.window()->findChild<QAction*>(QStringLiteral("EditPaste"));
        ASSERT_NE(paste, nullptr);
        paste->trigger();
    });
}
void dropInRow0(PlayRig& rig)
{
    editRow0(rig, [](QLineEdit& edit) { testsupport::dropText(edit, QStringLiteral("77")); });
}
// A composition over the whole value, its first key over the selection.
void composeInRow0(PlayRig& rig)
{
    editRow0(rig, [](QLineEdit& edit) {
        edit.selectAll();
        testsupport::compose(edit, {QStringLiteral("7"), QStringLiteral("77")}, QStringLiteral("77"));
    });
}
// The same, the input method committing what it holds as the refusal's message takes the focus.
void composeInRow0CommittedUnderTheMessage(PlayRig& rig)
{
    editRow0(rig, [&rig](QLineEdit& edit) {
        bool committed = false;
        rig.fakes.dialogs.setOnMessage([&](const QString&) {
            testsupport::commitComposition(edit, QStringLiteral("77"));
            committed = true;
        });
        edit.selectAll();
        testsupport::preedit(edit, QStringLiteral("77"));
        rig.fakes.dialogs.setOnMessage({});
        if (!committed)
            testsupport::commitComposition(edit, QStringLiteral("77"));
    });
}
void returnInRow0(PlayRig& rig)
{
    value(rig, 0).typeKey(Return);
}
void treg0Width8(PlayRig& rig)
{
    rig.get<kit::PopupMenu>("PopupMenu69").setListIndex(1);
}
void intoTreg0(PlayRig& rig)
{
    treg0Width8(rig);
    rig.get<kit::PopupMenu>("PopupMenu73").setListIndex(Treg0);
}
void fromIreg(PlayRig& rig)
{
    choose(rig, "PopupMenu74", Ireg);
}
// TREG0 into the ticked row.
void treg0IntoRows(PlayRig& rig)
{
    choose(rig, "PopupMenu73", Ireg);
    choose(rig, "PopupMenu74", Treg0);
}
void intoRowsFromTreg0(PlayRig& rig)
{
    treg0Width8(rig);
    rig.enter("TextField199", QStringLiteral("51"));
    rig.get<kit::PopupMenu>("PopupMenu73").setListIndex(Ireg);
}
void fromTreg0(PlayRig& rig)
{
    choose(rig, "PopupMenu74", Treg0);
}
void checkAll(PlayRig& rig)
{
    click(rig, "PushButton45");
}
void clearChecks(PlayRig& rig)
{
    click(rig, "PushButton10");
}
void clearValues(PlayRig& rig)
{
    click(rig, "PushButton12");
}
void tickRow0(PlayRig& rig)
{
    box(rig, 0).click();
}
void row0Alone(PlayRig& rig)
{
    clearChecks(rig);
    tickRow0(rig);
}
void comparing(PlayRig& rig)
{
    rig.get<kit::PopupMenu>("PopupMenu45").setListIndex(Equal);
}
void copying(PlayRig& rig)
{
    choose(rig, "PopupMenu45", 1); // "XX (Do'nt care)"
}
// 5A typed into row 0x00's value and entered: its typing there to undo.
void typed5A(PlayRig& rig)
{
    rig.type("TextField9", QStringLiteral("5A"));
    value(rig, 0).typeKey(Return);
}
void comparingTyped5A(PlayRig& rig)
{
    comparing(rig);
    typed5A(rig);
}
// The same on the "REGs" tab shown, where the value can take the focus.
void typed5AShown(PlayRig& rig)
{
    rig.get<kit::TabPanel>("TabPanel1").setValue(2);
    typed5A(rig);
}
void comparingTyped5AShown(PlayRig& rig)
{
    rig.get<kit::TabPanel>("TabPanel1").setValue(2);
    comparingTyped5A(rig);
}
void chooseWrite(PlayRig& rig)
{
    choose(rig, "PopupMenu12", WriteIreg);
}
void treg0Entered(PlayRig& rig)
{
    rig.enter("TextField199", QStringLiteral("7"));
}

// The program connected, the board holding 5A in register 0x00 and 3C in 0x01, row 0x00 ticked for
// a read, the tab set up as the case needs; the board's logs and the messages cleared.
void prepare(PlayRig& rig, const Action& a)
{
    rig.open();
    rig.get<kit::Timer>("Timer1").fire();
    ASSERT_TRUE(rig.settle());
    rig.fakes.board.setRegister(0x00, 0x5A);
    rig.fakes.board.setRegister(0x01, 0x3C);
    box(rig, 0).setValue(true);
    rig.get<kit::PopupMenu>("PopupMenu12").setListIndex(ReadIreg);
    a.setup(rig);
    ASSERT_TRUE(rig.settle());
    rig.fakes.board.clearLogs();
    rig.fakes.dialogs.clear();
}

void actUnderTheRead(const Action& a)
{
    const QStringList message{registers::AwaitedRegisterRead::message()};
    PlayRig rig;
    ASSERT_NO_FATAL_FAILURE(prepare(rig, a));
    rig.recordOn();
    rig.get<kit::PushButton>("PushButton9").push();
    ASSERT_TRUE(transport::SendOperation::awaitingRegisterRead(rig.context()));
    const QStringList rows = rig.commands();
    const QStringList before = tab(rig);

    a.act(rig);
    if (a.refused) {
        EXPECT_EQ(rig.messages(), message);
        EXPECT_EQ(rig.commands(), rows) << "no row";
        EXPECT_EQ(tab(rig), before) << "nothing changed";
    } else {
        EXPECT_TRUE(rig.messages().isEmpty()) << rig.messages().join(QLatin1Char('|')).toStdString();
        EXPECT_GT(rig.commands().size(), rows.size());
    }
    EXPECT_EQ(rig.fakes.board.frames().size(), 1);

    // The reply in, the action works and records its rows once; then a write sends the rows.
    ASSERT_TRUE(rig.settle());
    rig.fakes.dialogs.clear();
    const QStringList answered = rig.commands();
    a.act(rig);
    if (a.refused) {
        EXPECT_GT(rig.commands().size(), answered.size());
    }
    a.use(rig);
    chooseWrite(rig);
    rig.get<kit::PushButton>("PushButton9").push();
    ASSERT_TRUE(rig.settle());
    EXPECT_TRUE(rig.messages().isEmpty()) << rig.messages().join(QLatin1Char('|')).toStdString();
    rig.m().RECORD_AUTO_PLAY = 0;
    const QList<QByteArray> recorded = rig.fakes.board.frames();
    ASSERT_EQ(recorded.size(), 2) << "the read and the write";

    // Saved, loaded in a fresh run set up alike, and played: the recording's frames.
    rig.fakes.dialogs.queueSavePath(rig.fakes.folder.filePath(QStringLiteral("read.txt")));
    rig.get<kit::PopupMenu>("PopupMenu75").setListIndex(4);
    const QByteArray saved = rig.fakes.folder.readFile(QStringLiteral("read.txt"));
    ASSERT_FALSE(saved.isEmpty());
    PlayRig fresh;
    ASSERT_NO_FATAL_FAILURE(prepare(fresh, a));
    fresh.fakes.dialogs.queueOpenPath(fresh.fakes.folder.writeFile(QStringLiteral("read.txt"), saved));
    fresh.get<kit::PushButton>("PushButton17").push();
    fresh.frame();
    fresh.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
    fresh.click(script::play::PlayControls::PlayAll);
    ASSERT_TRUE(fresh.settle());
    EXPECT_EQ(fresh.status(), QStringLiteral("Done all"));
    EXPECT_EQ(fresh.fakes.board.frames(), recorded);
    const QStringList played = tab(fresh), left = tab(rig);
    for (qsizetype i = 0; i < left.size(); ++i)
        EXPECT_EQ(played[i], left[i]) << "the tab as the recording left it, item " << i;
    EXPECT_EQ(failCount(fresh), failCount(rig)) << "the read judged as it was";
}

} // namespace

TEST(AwaitedRegisterRead, WhatItsReplyWritesOrComparesHoldsStillUntilTheReply)
{
    const Action actions[] = {
        {"a row ticked", none, tickRow1, none},
        {"a row unticked", tickRow1, tickRow1, none},
        {"a key typed into a ticked row's value", none, typeInRow0, none},
        {"a ticked row's value entered", none, returnInRow0, none},
        {"TREG0 <= IREG", intoTreg0, fromIreg, treg0IntoRows},
        {"IREG <= TREG0", intoRowsFromTreg0, fromTreg0, none},
        {"Check all", none, checkAll, row0Alone},
        {"CLR check", none, clearChecks, tickRow0},
        {"CLR value", none, clearValues, none},
        {"the compare mode", comparing, copying, none},
        {"the write/read choice, which sets a compare mode back", comparing, chooseWrite, none},
        // The value changed by no key, under a copying read and under one that compares.
        {"a paste by Shift+Insert", typed5A, pasteByShiftInsert, none},
        {"a paste by Shift+Insert, compared", comparingTyped5A, pasteByShiftInsert, none},
        {"a paste from the context menu", typed5A, pasteFromMenu, none},
        {"a paste from the context menu, compared", comparingTyped5A, pasteFromMenu, none},
        {"a cut from the context menu", typed5A, cutFromMenu, none},
        {"a cut from the context menu, compared", comparingTyped5A, cutFromMenu, none},
        {"an undo from the context menu", typed5A, undoFromMenu, none},
        {"an undo from the context menu, compared", comparingTyped5A, undoFromMenu, none},
        {"a paste from the window's Edit menu", typed5AShown, pasteFromEditMenu, none},
        {"a paste from the window's Edit menu, compared", comparingTyped5AShown, pasteFromEditMenu, none},
        {"a text dropped", typed5A, dropInRow0, none},
        {"a text dropped, compared", comparingTyped5A, dropInRow0, none},
        {"a composition", typed5A, composeInRow0, none},
        {"a composition, compared", comparingTyped5A, composeInRow0, none},
        {"a composition committed under the message, compared", comparingTyped5A,
         composeInRow0CommittedUnderTheMessage, none},
        // A copying read is left alone by the choice, and the temporary registers by the reply.
        {"the write/read choice under a copying read", none, chooseWrite, none, false},
        {"an entry in a temporary register", treg0Width8, treg0Entered, none, false},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.what);
        actUnderTheRead(a);
    }
}

// A read that compares reads the ticked rows' values when its reply comes: a value typed without
// Return is taken through its Return first, its row before the Execute's, so that a play compares
// with the same value.
TEST(AwaitedRegisterRead, AReadThatComparesTakesTheTypedValuesFirst)
{
    const Action setUp{"compare", comparing, none, none};
    PlayRig rig;
    ASSERT_NO_FATAL_FAILURE(prepare(rig, setUp));
    rig.recordOn();
    rig.type("TextField9", QStringLiteral("5a"));
    rig.get<kit::PushButton>("PushButton9").push();
    ASSERT_TRUE(rig.settle());
    rig.m().RECORD_AUTO_PLAY = 0;
    EXPECT_EQ(rig.commands(), (QStringList{"IREG_00_data_set", "Execute_IREG_ACCSESS"}));
    EXPECT_EQ(rig.script().cell(1, script::record::Result), QStringLiteral("PASS"));

    PlayRig fresh;
    ASSERT_NO_FATAL_FAILURE(prepare(fresh, setUp));
    fresh.playCopyOf(rig.script());
    ASSERT_TRUE(fresh.settle());
    EXPECT_EQ(fresh.status(), QStringLiteral("Done all"));
    EXPECT_EQ(fresh.script().cell(2, script::record::Result), QStringLiteral("PASS"));
}

// The reply may come while the refusal's message is open, its own event loop running: the value it
// copies then stands, and no later press takes the refused Return's text as typed.
TEST(AwaitedRegisterRead, AReplyThatComesUnderTheRefusalsMessageStands)
{
    for (const bool typedBefore : {false, true}) {
        SCOPED_TRACE(typedBefore ? "a text typed before the read" : "the value standing");
        PlayRig rig;
        ASSERT_NO_FATAL_FAILURE(prepare(rig, {"copy", none, none, none}));
        rig.recordOn();
        if (typedBefore)
            rig.type("TextField9", QStringLiteral("77"));
        rig.get<kit::PushButton>("PushButton9").push();
        ASSERT_TRUE(transport::SendOperation::awaitingRegisterRead(rig.context()));
        rig.fakes.dialogs.setOnMessage([&rig](const QString&) { rig.fakes.serial.deliverPending(); });
        value(rig, 0).typeKey(Return);
        rig.fakes.dialogs.setOnMessage({});
        EXPECT_EQ(rig.messages(), QStringList{registers::AwaitedRegisterRead::message()});
        EXPECT_FALSE(transport::SendOperation::awaitingReply(rig.context()));
        EXPECT_EQ(value(rig, 0).text(), QStringLiteral("5A"));
        EXPECT_FALSE(value(rig, 0).unconfirmed());

        chooseWrite(rig);
        rig.get<kit::PushButton>("PushButton9").push();
        ASSERT_TRUE(rig.settle());
        EXPECT_FALSE(rig.commands().contains(QStringLiteral("IREG_00_data_set")))
            << rig.commands().join(QLatin1Char(' ')).toStdString();
        ASSERT_EQ(rig.fakes.board.writes().size(), 1);
        EXPECT_EQ(rig.fakes.board.writes()[0].value, 0x5A);
    }
}
