#include "KitFixture.h"

#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/ProgressBar.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QThread>

#include <cstdlib>
#include <vector>

using kit::Kind;

// What the packet log's whole text is written with: it is read at its latest end.
constexpr auto LogEnd = kit::TextField::ShowFrom::End;

// While the form holds the display, handlers read and write the controls as ever; only the
// screen lags, and it catches up at a refresh, when the hold ends and before any user input.
class DisplayHold : public KitFixture
{
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        logHandler(QStringLiteral("PushButton1_Action"));
        logHandler(QStringLiteral("TextField1_KeyDown"));
        build({
            {"TextField1", Kind::TextField, "", 0, 10, 10, 200, 22, "", "LimitText=8", "KeyDown"},
            {"Label1", Kind::Label, "", 0, 10, 40, 200, 22, "", "", ""},
            {"ProgressBar1", Kind::ProgressBar, "", 0, 10, 70, 200, 22, "", "", ""},
            {"PushButton1", Kind::PushButton, "", 0, 10, 100, 100, 22, "Send", "", "Action"},
            {"Listbox1", Kind::Listbox, "", 0, 10, 130, 300, 100, "", "ColumnCount=1", ""},
        });
        canvas->show();
        for (int i = 0; i < 20; ++i)
            list().addRow(QStringLiteral("row%1").arg(i));
    }

    kit::TextField& field() { return form->get<kit::TextField>(QStringLiteral("TextField1")); }
    kit::Label& label() { return form->get<kit::Label>(QStringLiteral("Label1")); }
    kit::ProgressBar& bar() { return form->get<kit::ProgressBar>(QStringLiteral("ProgressBar1")); }
    kit::PushButton& button() { return form->get<kit::PushButton>(QStringLiteral("PushButton1")); }
    kit::Listbox& list() { return form->get<kit::Listbox>(QStringLiteral("Listbox1")); }
    QLineEdit* edit() { return static_cast<QLineEdit*>(field().widget()); }
    QProgressBar* barWidget() { return static_cast<QProgressBar*>(bar().widget()); }
    // A second button, for an event of its own; and a field for a long log.
    kit::PushButton& addSecondButton()
    {
        build({{"PushButton2", Kind::PushButton, "", 0, 10, 250, 100, 22, "", "", ""}});
        return form->get<kit::PushButton>(QStringLiteral("PushButton2"));
    }
    kit::TextField& addLogField()
    {
        build({{"TextField2", Kind::TextField, "", 0, 10, 250, 200, 22, "", "", ""}});
        return form->get<kit::TextField>(QStringLiteral("TextField2"));
    }
    QTableView* view() { return list().view(); }

    // Changes every kind of value the hold keeps back.
    void changeAll(const QString& text, int row)
    {
        field().setText(text);
        field().appendText(QStringLiteral("+"));
        label().setText(text);
        label().setTextColor(0xFF0000);
        bar().setValue(row);
        button().setEnabled(row % 2 == 0);
        list().setListIndex(row, kit::Fire::Never);
    }
    // What the screen shows is what the controls hold; the list's row only once it has followed.
    void expectScreenTrue(bool listFollowed = true)
    {
        EXPECT_EQ(edit()->text(), field().text());
        EXPECT_EQ(static_cast<QLabel*>(label().widget())->text(), label().text());
        EXPECT_EQ(label().widget()->palette().color(QPalette::Active, QPalette::WindowText), QColor(0xFF0000));
        EXPECT_EQ(barWidget()->value(), bar().value());
        EXPECT_EQ(button().widget()->isEnabled(), button().enabled());
        if (listFollowed) {
            EXPECT_EQ(view()->currentIndex().row(), list().listIndex());
        }
    }
    void spin(int ms) { runEventsFor(ms); }

    bool busy = true;
};

TEST_F(DisplayHold, HandlersReadCurrentValuesWhileTheScreenLags)
{
    form->holdDisplayWhile([this] { return busy; });
    changeAll(QStringLiteral("30F005A5"), 7);
    EXPECT_EQ(field().text(), QStringLiteral("30F005A5")) << "cut to the field's limit, as shown later";
    EXPECT_EQ(label().text(), QStringLiteral("30F005A5"));
    EXPECT_EQ(bar().value(), 7);
    EXPECT_FALSE(button().enabled());
    EXPECT_EQ(list().listIndex(), 7);
    EXPECT_EQ(field().selStart(), 8) << "the cursor is where showing the text will put it";
    EXPECT_EQ(field().selLength(), 0);

    EXPECT_TRUE(edit()->text().isEmpty()) << "the screen waits for the refresh";
    EXPECT_TRUE(button().widget()->isEnabled());
    EXPECT_EQ(view()->currentIndex().row(), -1);

    form->refreshDisplay();
    expectScreenTrue();
    EXPECT_TRUE(form->displayHeld()) << "a refresh does not end the hold";
}

// Appending to a held text gives what appending gives unheld, up to the field's limit and across
// refreshes, which hand the text to the screen and leave the next append to start from it.
TEST_F(DisplayHold, AppendingToAHeldTextEndsAsAppendingUnheld)
{
    const auto appendAll = [this] {
        field().setText(QStringLiteral("ab"));
        for (const char* piece : {"c", "de", "f", "ghij", "k"}) {
            field().appendText(QLatin1String(piece));
            if (QLatin1String(piece) == QLatin1String("de"))
                form->refreshDisplay();
        }
        return field().text();
    };
    const QString unheld = appendAll();
    EXPECT_EQ(unheld, QStringLiteral("abcdefgh")) << "cut to the field's limit of 8";

    form->holdDisplayWhile([this] { return busy; });
    EXPECT_EQ(appendAll(), unheld);
    form->refreshDisplay();
    EXPECT_EQ(edit()->text(), unheld);
}

TEST_F(DisplayHold, TheScreenCatchesUpAtAHumanRateWhileBusy)
{
    form->holdDisplayWhile([this] { return busy; });
    changeAll(QStringLiteral("A"), 3);
    spin((kit::Listbox::FollowEveryRefreshes + 2) * kit::Form::DisplayRefreshMs);
    expectScreenTrue();
    EXPECT_TRUE(form->displayHeld());
}

// A refresh that has come due while a handler ran is drawn as soon as that event ends, before the
// loop waits again: in a play, while the line carries the request the handler has just sent.
TEST_F(DisplayHold, ARefreshDueWhenAnEventEndsIsShownThen)
{
    button().bind(QStringLiteral("Action"), [this](kit::Control&, const kit::EventArgs&) {
        changeAll(QStringLiteral("B"), 4);
        return false;
    });
    form->holdDisplayWhile([this] { return busy; });
    button().push();
    EXPECT_TRUE(edit()->text().isEmpty()) << "no refresh is due yet";
    QThread::msleep(kit::Form::DisplayRefreshMs + 20);
    button().push();
    EXPECT_EQ(button().widget()->isEnabled(), button().enabled());
    EXPECT_NE(edit()->text(), field().text()) << "the text fields are the piece after the first";
    button().push();
    EXPECT_EQ(edit()->text(), field().text());
    // What is drawn apart follows at the next event ends.
    button().push();
    button().push();
    expectScreenTrue(false);
    EXPECT_TRUE(form->displayHeld());
}

// A list that a play moves row by row follows its row at a slower rate than the other controls:
// one refresh in FollowEveryRefreshes. What a handler reads is exact all the while, and the end of
// the hold shows the exact row at once.
TEST_F(DisplayHold, TheListFollowsItsRowAtOneRefreshInSeveral)
{
    form->holdDisplayWhile([this] { return busy; });
    for (int refresh = 1; refresh <= 2 * kit::Listbox::FollowEveryRefreshes; ++refresh) {
        changeAll(QStringLiteral("C"), refresh);
        EXPECT_EQ(list().listIndex(), refresh);
        form->refreshDisplay(kit::Form::Refresh::AtRate);
        const bool follows = refresh % kit::Listbox::FollowEveryRefreshes == 0;
        expectScreenTrue(follows);
        if (follows)
            EXPECT_EQ(view()->currentIndex().row(), refresh) << "refresh " << refresh;
        else
            EXPECT_NE(view()->currentIndex().row(), refresh) << "refresh " << refresh;
    }
    changeAll(QStringLiteral("D"), 17);
    form->refreshDisplay(kit::Form::Refresh::AtRate);
    busy = false;
    form->holdDisplayWhile(nullptr);
    expectScreenTrue();
}

// The list takes about as long to draw as a request waits on the line, and so do its scroll bar and
// the text fields together. Each is drawn at an event end of its own after the rest of a refresh,
// the fields first, so that no answer waits for the whole screen; a progress bar that paints what
// lies under it is drawn with the rest. The end of the hold shows everything, the scroll bar
// included.
TEST_F(DisplayHold, TheListAndItsScrollBarAreDrawnApart)
{
    auto& next = addSecondButton();
    next.bind(QStringLiteral("Action"), [](kit::Control&, const kit::EventArgs&) { return false; });
    QScrollBar* scrollBar = view()->verticalScrollBar();
    QCoreApplication::processEvents(); // the view lays its rows out
    form->holdDisplayWhile([this] { return busy; });
    for (int refresh = 1; refresh <= kit::Listbox::FollowEveryRefreshes; ++refresh) {
        const int row = 10 + refresh;
        changeAll(QStringLiteral("E%1").arg(refresh), row);
        QThread::msleep(kit::Form::DisplayRefreshMs + 5);
        next.push();
        ASSERT_FALSE(bar().drawnApart());
        EXPECT_EQ(barWidget()->value(), row) << "refresh " << refresh;
        EXPECT_NE(edit()->text(), field().text()) << "refresh " << refresh << ": the fields come next";
        next.push();
        EXPECT_EQ(edit()->text(), field().text()) << "refresh " << refresh;
        EXPECT_NE(view()->currentIndex().row(), row) << "refresh " << refresh;
        next.push();
        if (refresh < kit::Listbox::FollowEveryRefreshes) {
            EXPECT_NE(view()->currentIndex().row(), row) << "refresh " << refresh;
            continue;
        }
        EXPECT_EQ(view()->currentIndex().row(), row);
        EXPECT_GT(scrollBar->value(), 0);
        EXPECT_FALSE(scrollBar->updatesEnabled()) << "the scroll bar is the piece after the rows";
        next.push();
        EXPECT_TRUE(scrollBar->updatesEnabled());
    }

    changeAll(QStringLiteral("F"), 19);
    form->refreshDisplay(kit::Form::Refresh::AtRate);
    EXPECT_TRUE(scrollBar->updatesEnabled()) << "a refresh drawn at once draws every piece";
    for (int refresh = 0; refresh < kit::Listbox::FollowEveryRefreshes && scrollBar->updatesEnabled();
         ++refresh) {
        QThread::msleep(kit::Form::DisplayRefreshMs + 5);
        for (int piece = 0; piece < 4 && scrollBar->updatesEnabled(); ++piece)
            next.push();
    }
    ASSERT_FALSE(scrollBar->updatesEnabled()) << "a follow, its scroll bar still to come";
    busy = false;
    next.push();
    EXPECT_FALSE(form->displayHeld());
    EXPECT_TRUE(scrollBar->updatesEnabled());
    expectScreenTrue();
}

// The hold ends with the first event that finds the work done, and the screen shows every value
// at once, without waiting for the next refresh.
TEST_F(DisplayHold, EndsWithTheEventThatEndsTheWork)
{
    // An outer event (a reply arriving) pushes an inner one (the next row) that ends the work.
    auto& outer = addSecondButton();
    button().bind(QStringLiteral("Action"), [this](kit::Control&, const kit::EventArgs&) {
        changeAll(QStringLiteral("last"), 12);
        busy = false;
        return false;
    });
    outer.bind(QStringLiteral("Action"), [this](kit::Control&, const kit::EventArgs&) {
        button().push();
        EXPECT_TRUE(form->displayHeld()) << "not before the outer event ends";
        return false;
    });
    form->holdDisplayWhile([this] { return busy; });
    changeAll(QStringLiteral("first"), 5);
    outer.push();
    EXPECT_FALSE(form->displayHeld());
    expectScreenTrue();
    EXPECT_EQ(edit()->text(), QStringLiteral("last+"));

    field().setText(QStringLiteral("after"));
    EXPECT_EQ(edit()->text(), QStringLiteral("after")) << "no hold, no lag";
}

// A long text (the packet log of a play) shows only its end at the refreshes during the hold,
// which looks the same in a field that shows its end; the whole text is on the screen once the
// hold ends, and before any input reaches the field.
TEST_F(DisplayHold, ALongTextShowsItsEndAtARateAndTheWholeOfItAfterwards)
{
    auto& packets = addLogField();
    auto* packetsEdit = static_cast<QLineEdit*>(packets.widget());
    QString whole;
    for (int i = 0; i < 3000; ++i)
        whole += QStringLiteral("%1 ").arg(i, 4, 10, QLatin1Char('0'));

    form->holdDisplayWhile([this] { return busy; });
    packets.setText(whole, LogEnd);
    spin(3 * kit::Form::DisplayRefreshMs);
    EXPECT_EQ(packets.text(), whole);
    EXPECT_TRUE(whole.endsWith(packetsEdit->text()));
    EXPECT_LT(packetsEdit->text().size(), kit::TextField::TailShownAtRate) << "no more than fills the field";
    EXPECT_EQ(packetsEdit->cursorPosition(), packetsEdit->text().size()) << "the end is what the field shows";

    packets.appendText(QStringLiteral("XY "));
    spin(3 * kit::Form::DisplayRefreshMs);
    EXPECT_TRUE((whole + QStringLiteral("XY ")).endsWith(packetsEdit->text()));

    // A click just inside the right edge lands among the last characters of the whole text, as
    // it would with the whole text on the screen.
    QTest::mouseClick(packetsEdit, Qt::LeftButton, {},
                      QPoint(packetsEdit->width() - 6, packetsEdit->height() / 2));
    EXPECT_EQ(packetsEdit->text(), whole + QStringLiteral("XY ")) << "input meets the whole text";
    EXPECT_GE(packetsEdit->cursorPosition(), packetsEdit->text().size() - 3);

    packets.appendText(QStringLiteral("Z "));
    spin(3 * kit::Form::DisplayRefreshMs);
    busy = false;
    spin(2 * kit::Form::DisplayRefreshMs);
    EXPECT_FALSE(form->displayHeld());
    EXPECT_EQ(packetsEdit->text(), whole + QStringLiteral("XY Z "));
}

// The end a refresh shows is no longer than fills the field, and no shorter: the field looks as it
// does with the whole text, its end at the same place and its letters from edge to edge, whatever
// their width and in a narrow and a wide field. A character beyond printable ASCII takes the whole
// allowance.
TEST_F(DisplayHold, TheEndShownAtARateFillsTheFieldAsTheWholeText)
{
    auto& packets = addLogField();
    auto* packetsEdit = static_cast<QLineEdit*>(packets.widget());
    struct Case
    {
        const char* what;
        QString unit;
        int width;
        bool whole;
    };
    const std::vector<Case> cases = {
        {"hex packets", QStringLiteral("30F005A56D FF "), 200, false},
        {"hex packets, wide", QStringLiteral("30F005A56D FF "), 647, false},
        {"narrow letters", QStringLiteral("il1.|,; "), 432, false},
        {"wide letters", QStringLiteral("WM@ "), 432, false},
        {"beyond ASCII", QStringLiteral("ok \u53d7\u4fe1 "), 432, true},
    };
    const auto cursorAt = [packetsEdit] {
        return packetsEdit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    };
    for (const Case& c : cases) {
        packetsEdit->resize(c.width, packetsEdit->height());
        QString whole;
        while (whole.size() < 3000)
            whole += c.unit;
        packets.setText(whole, LogEnd);
        packetsEdit->grab();
        const QRect endOfWhole = cursorAt();

        form->holdDisplayWhile([this] { return busy; });
        packets.setText(c.unit + whole, LogEnd);
        form->refreshDisplay(kit::Form::Refresh::AtRate);
        const QString shown = packetsEdit->text();
        EXPECT_TRUE(whole.endsWith(shown)) << c.what;
        if (c.whole)
            EXPECT_EQ(shown.size(), kit::TextField::TailShownAtRate) << c.what;
        else
            EXPECT_LT(shown.size(), kit::TextField::TailShownAtRate) << c.what;
        EXPECT_GT(packetsEdit->fontMetrics().horizontalAdvance(shown), c.width) << c.what;
        packetsEdit->grab();
        // A line edit scrolls by what it scrolled at its last paint, and may keep a pixel of it.
        EXPECT_LE(std::abs(cursorAt().x() - endOfWhole.x()), 1) << c.what;
        form->holdDisplayWhile(nullptr);
        ASSERT_EQ(packetsEdit->text(), c.unit + whole) << c.what;
    }
}

// A log left to fill up (no clearing between rows) reaches the field's limit and stays there: rows
// appended then change nothing, and the screen keeps showing the whole text rather than its end,
// so that the end of the hold has nothing to lay out again.
TEST_F(DisplayHold, ALogAtItsLimitStaysWholeOnTheScreen)
{
    auto& packets = addLogField();
    auto* packetsEdit = static_cast<QLineEdit*>(packets.widget());
    QString full;
    for (int i = 0; full.size() < packetsEdit->maxLength(); ++i)
        full += QStringLiteral("30F005A56D FF ");
    full.truncate(packetsEdit->maxLength());
    packets.setText(full, LogEnd);

    form->holdDisplayWhile([this] { return busy; });
    for (int row = 0; row < 50; ++row) {
        packets.appendText(QStringLiteral("30F005A56D FF "));
        EXPECT_EQ(packets.text(), full) << "row " << row;
        if (row % 10 == 9)
            form->refreshDisplay(kit::Form::Refresh::AtRate);
    }
    EXPECT_EQ(packetsEdit->text(), full);
    busy = false;
    form->holdDisplayWhile(nullptr);
    EXPECT_EQ(packetsEdit->text(), full);
    EXPECT_EQ(packets.selStart(), full.size());
}

// A key or a click reaches a control only once the screen shows the truth: typing goes into the
// current text, and a button that a handler disabled takes no click.
TEST_F(DisplayHold, UserInputFirstBringsTheScreenUpToDate)
{
    form->holdDisplayWhile([this] { return busy; });
    changeAll(QStringLiteral("AB"), 1);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("C"));
    QCoreApplication::sendEvent(edit(), &key);
    EXPECT_EQ(field().text(), QStringLiteral("AB+C"));
    EXPECT_TRUE(log.contains(QStringLiteral("TextField1_KeyDown:67")));

    button().setEnabled(false);
    log.clear();
    const QPoint centre = button().widget()->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, button().widget()->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, button().widget()->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button().widget(), &press);
    QCoreApplication::sendEvent(button().widget(), &release);
    EXPECT_FALSE(button().widget()->isEnabled());
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char(',')).toStdString();
}

// What changed before a hold starts is drawn as it starts, before the work it holds the screen for:
// a play's first request would otherwise wait for it.
TEST_F(DisplayHold, WhatChangedBeforeTheHoldIsDrawnAsItStarts)
{
    PaintCount count;
    QCoreApplication::processEvents();
    label().widget()->installEventFilter(&count);
    label().setText(QStringLiteral("Executing"));
    button().setEnabled(false);
    ASSERT_EQ(count.paints, 0) << "drawn later, as Qt draws a change";
    form->holdDisplayWhile([this] { return busy; });
    EXPECT_EQ(count.paints, 1);
    label().setText(QStringLiteral("Row 1"));
    form->holdDisplayWhile([this] { return busy; });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    EXPECT_EQ(count.paints, 1) << "a change during the hold waits for a refresh";
    label().widget()->removeEventFilter(&count);
}
