#include "KitFixture.h"

#include "kit/CheckBox.h"
#include "kit/DisclosureTriangle.h"
#include "kit/GroupBox.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/KeyText.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/SegmentedControl.h"
#include "kit/Slider.h"
#include "kit/TabPanel.h"
#include "kit/TextField.h"
#include "kit/UpDownArrows.h"
#include "support/FieldEdits.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QTest>

#include <functional>
#include <vector>

using kit::DesignRecord;
using kit::Fire;
using kit::Kind;

namespace {

constexpr kit::DesignParent OnPage = kit::DesignParent::tabPanel();

// `manualControl` holds the group box, which its members name.
std::vector<DesignRecord> panel(kit::GroupBox*& manualControl)
{
    return {
        {"TabPanel1", Kind::TabPanel, "", 0, 9, 115, 684, 376, "MCU\nBinary\nREGs", "", "Change"},
        {"GroupBox1", Kind::GroupBox, "", 0, 700, 10, 300, 200, "  Manual control", "", "", -1,
         kit::into(manualControl)},
        {"PushButton1", Kind::PushButton, kit::in(manualControl), 0, 710, 30, 80, 22, "Send", "", "Action"},
        {"PushButton2", Kind::PushButton, kit::in(manualControl), 0, 710, 60, 80, 22, "CLR log", "",
         "Action"},
        {"CheckBox1", Kind::CheckBox, OnPage, 1, 20, 150, 100, 20, "Auto", "", "Action"},
        {"PopupMenu1", Kind::PopupMenu, OnPage, 1, 20, 180, 100, 20, "a\nb\nc", "", "Change"},
        {"Slider1", Kind::Slider, OnPage, 2, 20, 260, 100, 20, "", "Maximum=255", "ValueChanged"},
        // Radio groups: two on page 1 directly on the panel, one on page 2, two in a group box.
        {"RadioButton1", Kind::RadioButton, OnPage, 1, 20, 210, 100, 20, "One", "Value=true", "Action"},
        {"RadioButton2", Kind::RadioButton, OnPage, 1, 20, 230, 100, 20, "Two", "", "Action"},
        {"RadioButton3", Kind::RadioButton, OnPage, 2, 20, 210, 100, 20, "Three", "Value=true",
         "Action"},
        {"RadioButton4", Kind::RadioButton, kit::in(manualControl), 0, 710, 90, 100, 20, "Four", "Value=true",
         "Action"},
        {"RadioButton5", Kind::RadioButton, kit::in(manualControl), 0, 710, 110, 100, 20, "Five", "",
         "Action"},
        {"SegmentedControl1", Kind::SegmentedControl, "", 0, 700, 300, 120, 24, "A\nB\nC",
         "Widths=40,40,40 Selected=2", "Action"},
        {"TextField1", Kind::TextField, "", 0, 10, 10, 80, 22, "", "", "KeyDown"},
        {"TextField2", Kind::TextField, "", 0, 10, 40, 80, 22, "", "", "KeyDown"},
        {"PopupMenu2", Kind::PopupMenu, "", 0, 10, 70, 80, 22, "x\ny", "Enabled=false",
         "MouseEnter MouseExit"},
        {"UpDownArrows1", Kind::UpDownArrows, "", 0, 100, 70, 13, 23, "", "", "Up Down"},
        {"DisclosureTriangle1", Kind::DisclosureTriangle, "", 0, 100, 100, 18, 18, "", "Value=true",
         "Action"},
    };
}

} // namespace

class Events : public KitFixture
{
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        for (const auto& r : panel(manualControl))
            for (const QString& e : QString::fromStdString(r.events).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (QString::fromStdString(r.name) != QLatin1String("PushButton1") &&
                    QString::fromStdString(r.name) != QLatin1String("TextField2"))
                    logHandler(QString::fromStdString(r.name) + QLatin1Char('_') + e);
        // Send pushes CLR log in the middle of its own work: the nested handler must finish first.
        handlers.add(QStringLiteral("PushButton1_Action"), [this](kit::Control&, const kit::EventArgs&) {
            log << QStringLiteral("send:begin");
            form->get<kit::PushButton>(QStringLiteral("PushButton2")).push();
            log << QStringLiteral("send:end");
            return false;
        });
        // Swallows digits, lets everything else through.
        handlers.add(QStringLiteral("TextField2_KeyDown"), [this](kit::Control& c, const kit::EventArgs& a) {
            log << QStringLiteral("before:") + static_cast<kit::TextField&>(c).text();
            return a.key.at(0).isDigit();
        });
        build(panel(manualControl));
    }
    template <class T> T& get(const char* name) { return form->get<T>(QString::fromLatin1(name)); }

    // A way the user changes a field's text by no key its KeyDown handler sees, or, where
    // `changes` is false, one that only copies or selects.
    struct EditRoute
    {
        const char* what;
        std::function<void(QLineEdit&)> act;
        bool changes = true;
        bool undoneFirst = false; // by program, for a redo to have something to do
        int askedAllowed = 1;     // a composition is asked again at its commit
    };
    // An edit guard that answers what `allowed` holds, counting how often it is asked.
    static std::function<bool()> countingGuard(const bool& allowed, int& asked)
    {
        return [&allowed, &asked] {
            ++asked;
            return allowed;
        };
    }
    // A command of the window's Edit menu, given as the menu gives it to the focused edit.
    std::function<void(QLineEdit&)> fromEditMenu(const char* slot)
    {
        return [this, slot](QLineEdit& e) {
            if (kit::TextField::commandMayEdit(*form, &e))
                QMetaObject::invokeMethod(&e, slot);
        };
    }
    std::vector<EditRoute> editRoutes()
    {
        return {
            {"Shift+Insert", [](QLineEdit& e) { QTest::keyClick(&e, Qt::Key_Insert, Qt::ShiftModifier); }},
            {"the menu's Paste",
             [](QLineEdit& e) { testsupport::chooseInMenu(e, QStringLiteral("&Paste")); }},
            {"the menu's Cut", [](QLineEdit& e) { testsupport::chooseInMenu(e, QStringLiteral("Cu&t")); }},
            {"the menu's Undo", [](QLineEdit& e) { testsupport::chooseInMenu(e, QStringLiteral("&Undo")); }},
            {"the menu's Redo", [](QLineEdit& e) { testsupport::chooseInMenu(e, QStringLiteral("&Redo")); },
             true, true},
            {"the menu's Delete",
             [](QLineEdit& e) { testsupport::chooseInMenu(e, QStringLiteral("Delete")); }},
            {"a drop", [](QLineEdit& e) { testsupport::dropText(e, QStringLiteral("7")); }},
            {"an input method's text",
             [](QLineEdit& e) {
                 QInputMethodEvent input;
                 input.setCommitString(QStringLiteral("7"));
                 QCoreApplication::sendEvent(&e, &input);
             }},
            {"a composition begun over the selection",
             [](QLineEdit& e) {
                 testsupport::compose(e, {QStringLiteral("n"), QStringLiteral("な")}, QStringLiteral("7"));
             },
             true, false, 2},
            {"the window's Edit > Paste", fromEditMenu("paste")},
            {"the window's Edit > Cut", fromEditMenu("cut")},
            {"the window's Edit > Undo", fromEditMenu("undo")},
            {"the menu's Copy", [](QLineEdit& e) { testsupport::chooseInMenu(e, QStringLiteral("&Copy")); },
             false},
            {"the menu's Select All",
             [](QLineEdit& e) { testsupport::chooseInMenu(e, QStringLiteral("Select All")); }, false},
        };
    }

    kit::GroupBox* manualControl = nullptr;
};

TEST_F(Events, PushRunsActionNestedEvenWhenDisabledOrHidden)
{
    auto& send = get<kit::PushButton>("PushButton1");
    for (auto [enabled, visible] : {std::pair{true, true}, {false, true}, {true, false}, {false, false}}) {
        log.clear();
        send.setEnabled(enabled);
        send.setVisible(visible);
        send.push();
        EXPECT_EQ(log, (QStringList{"send:begin", "PushButton2_Action", "send:end"}))
            << "enabled=" << enabled << " visible=" << visible;
    }
}

TEST_F(Events, UserClickOnAButtonRunsItsAction)
{
    canvas->show();
    QTest::mouseClick(get<kit::PushButton>("PushButton2").widget(), Qt::LeftButton);
    EXPECT_EQ(log, QStringList{"PushButton2_Action"});
}

// The guards of a button and of a popup are asked before a user's click or choice runs anything;
// a push or a set by program is the program's own and is not asked.
TEST_F(Events, ButtonAndPopupGuardsRefuseTheUserOnly)
{
    canvas->show();
    bool allowed = false;
    int asked = 0;
    auto& button = get<kit::PushButton>("PushButton2");
    button.setPressGuard([&] {
        ++asked;
        return allowed;
    });
    QTest::mouseClick(button.widget(), Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(log.isEmpty());
    button.push();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(log, QStringList{"PushButton2_Action"});

    auto& popup = get<kit::PopupMenu>("PopupMenu1");
    auto* box = static_cast<QComboBox*>(popup.widget());
    popup.setListIndex(0, Fire::Never);
    QList<int> chosen, shownWhenAsked;
    popup.setChangeGuard([&](int row) {
        chosen << row;
        shownWhenAsked << box->currentIndex();
        return allowed;
    });
    log.clear();
    // As the user picks the row: the box shows it before the popup hears of it.
    box->setCurrentIndex(2);
    emit box->activated(2);
    EXPECT_EQ(chosen, QList<int>{2});
    EXPECT_EQ(shownWhenAsked, QList<int>{0}) << "the kept row shown while the guard decides";
    EXPECT_EQ(popup.listIndex(), 0);
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_TRUE(log.isEmpty());
    popup.setListIndex(1);
    EXPECT_EQ(chosen.size(), 1) << "a set by program is not asked";
    EXPECT_EQ(log, QStringList{"PopupMenu1_Change"});

    allowed = true;
    log.clear();
    QTest::mouseClick(button.widget(), Qt::LeftButton);
    emit box->activated(2);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(popup.listIndex(), 2);
    EXPECT_EQ(log, (QStringList{"PushButton2_Action", "PopupMenu1_Change"}));
}

// A change made by program runs the control's handler exactly when the value changes, or always
// when forced, or never when silenced.
TEST_F(Events, ProgramChangesFireOnlyOnRealChange)
{
    struct Case
    {
        const char* what;
        std::function<void(Fire)> same;
        std::function<void(Fire)> other;
        const char* handler;
    };
    const std::vector<Case> cases = {
        {"checkbox", [&](Fire f) { get<kit::CheckBox>("CheckBox1").setValue(false, f); },
         [&](Fire f) { get<kit::CheckBox>("CheckBox1").setValue(true, f); }, "CheckBox1_Action"},
        {"popup", [&](Fire f) { get<kit::PopupMenu>("PopupMenu1").setListIndex(0, f); },
         [&](Fire f) { get<kit::PopupMenu>("PopupMenu1").setListIndex(2, f); }, "PopupMenu1_Change"},
        {"popup to -1", [&](Fire f) { get<kit::PopupMenu>("PopupMenu1").setListIndex(2, f); },
         [&](Fire f) { get<kit::PopupMenu>("PopupMenu1").setListIndex(-1, f); }, "PopupMenu1_Change"},
        {"radio", [&](Fire f) { get<kit::RadioButton>("RadioButton1").setValue(true, f); },
         [&](Fire f) { get<kit::RadioButton>("RadioButton2").setValue(true, f); }, "RadioButton2_Action"},
        {"tab", [&](Fire f) { get<kit::TabPanel>("TabPanel1").setValue(0, f); },
         [&](Fire f) { get<kit::TabPanel>("TabPanel1").setValue(2, f); }, "TabPanel1_Change"},
        {"slider", [&](Fire f) { get<kit::Slider>("Slider1").setValue(0, f); },
         [&](Fire f) { get<kit::Slider>("Slider1").setValue(77, f); }, "Slider1_ValueChanged"},
    };
    for (const Case& c : cases) {
        log.clear();
        c.same(Fire::IfChanged);
        EXPECT_TRUE(log.isEmpty()) << c.what << ": no change, no handler";
        c.other(Fire::Never);
        EXPECT_TRUE(log.isEmpty()) << c.what << ": silenced";
        c.same(Fire::IfChanged);
        log.clear();
        c.other(Fire::IfChanged);
        EXPECT_EQ(log, QStringList{QString::fromLatin1(c.handler)}) << c.what << ": real change";
        log.clear();
        c.other(Fire::IfChanged);
        EXPECT_TRUE(log.isEmpty()) << c.what << ": repeated value";
        c.other(Fire::Always);
        EXPECT_EQ(log, QStringList{QString::fromLatin1(c.handler)}) << c.what << ": forced";
    }
}

// What a popup showed before its last real change, for a Change handler that refuses the choice
// and puts that back; the user's choice counts as any other.
TEST_F(Events, APopupKnowsTheIndexItShowedBeforeItsLastChange)
{
    auto& popup = get<kit::PopupMenu>("PopupMenu1");
    popup.setListIndex(0, Fire::Never);
    popup.setListIndex(2);
    EXPECT_EQ(popup.previousIndex(), 0);
    popup.setListIndex(2, Fire::Always);
    EXPECT_EQ(popup.previousIndex(), 0) << "no change";
    emit static_cast<QComboBox*>(popup.widget())->activated(1);
    EXPECT_EQ(popup.listIndex(), 1);
    EXPECT_EQ(popup.previousIndex(), 2);
}

// A Change handler that refuses the choice puts back what the popup showed before the set that
// ran it, box included, and runs no second time: after a user's choice, and after a forced set
// that changed nothing.
TEST_F(Events, APopupChangeRefusedShowsWhatItShowedBefore)
{
    auto& popup = get<kit::PopupMenu>("PopupMenu1");
    auto* box = static_cast<QComboBox*>(popup.widget());
    popup.setListIndex(0, Fire::Never);
    popup.setListIndex(2, Fire::Never);
    int runs = 0;
    popup.bind(QStringLiteral("Change"), [&runs](kit::Control& control, const kit::EventArgs&) {
        ++runs;
        static_cast<kit::PopupMenu&>(control).refuseChange();
        return false;
    });
    box->setCurrentIndex(1);
    emit box->activated(1);
    EXPECT_EQ(popup.listIndex(), 2);
    EXPECT_EQ(box->currentIndex(), 2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(popup.previousIndex(), 0) << "the refused choice never stood";
    popup.setListIndex(2, Fire::Always);
    EXPECT_EQ(popup.listIndex(), 2) << "nothing changed, nothing to put back";
    EXPECT_EQ(runs, 2);
}

TEST_F(Events, RadioGroupsArePerContainerAndPage)
{
    auto& one = get<kit::RadioButton>("RadioButton1");
    auto& two = get<kit::RadioButton>("RadioButton2");
    auto& three = get<kit::RadioButton>("RadioButton3");
    auto& four = get<kit::RadioButton>("RadioButton4");

    two.setValue(true);
    // Only the button that becomes selected runs its Action.
    EXPECT_EQ(log, QStringList{"RadioButton2_Action"});
    EXPECT_FALSE(one.value());
    EXPECT_TRUE(three.value()) << "another page of the panel is another group";
    EXPECT_TRUE(four.value()) << "a group box is another group";

    log.clear();
    get<kit::RadioButton>("RadioButton5").setValue(true);
    EXPECT_FALSE(four.value());
    EXPECT_TRUE(two.value());
    EXPECT_EQ(log, QStringList{"RadioButton5_Action"});
}

TEST_F(Events, UserClickOnSelectedRadioRunsNothingAndKeepsIt)
{
    canvas->show();
    get<kit::TabPanel>("TabPanel1").setValue(0, Fire::Never);
    auto& one = get<kit::RadioButton>("RadioButton1");
    QTest::mouseClick(one.widget(), Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_TRUE(one.value());
    EXPECT_TRUE(log.isEmpty());
    QTest::mouseClick(get<kit::RadioButton>("RadioButton2").widget(), Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_EQ(log, QStringList{"RadioButton2_Action"});
    EXPECT_FALSE(one.value());
}

TEST_F(Events, CheckBoxGuardRefusesUserClicksOnly)
{
    canvas->show();
    get<kit::TabPanel>("TabPanel1").setValue(1, Fire::Never);
    auto& box = get<kit::CheckBox>("CheckBox1");
    auto* widget = static_cast<QCheckBox*>(box.widget());
    bool allowed = false;
    int asked = 0;
    // What the box shows while the guard decides: a refusal's message draws the window then.
    QList<Qt::CheckState> shownWhenAsked;
    box.setChangeGuard([&] {
        ++asked;
        shownWhenAsked << widget->checkState();
        return allowed;
    });

    // Refused: the value stays, the widget shows it all along, and Action does not run.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 10));
    QTest::keyClick(widget, Qt::Key_Space);
    box.click();
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(shownWhenAsked, QList<Qt::CheckState>(3, Qt::Unchecked));
    EXPECT_FALSE(box.value());
    EXPECT_EQ(widget->checkState(), Qt::Unchecked);
    EXPECT_TRUE(log.isEmpty());

    // A change by program is the program's own: the guard is not asked.
    box.setValue(true);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(log, QStringList{"CheckBox1_Action"});

    allowed = true;
    log.clear();
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_FALSE(box.value());
    EXPECT_EQ(widget->checkState(), Qt::Unchecked);
    box.click();
    EXPECT_TRUE(box.value());
    EXPECT_EQ(asked, 5);
    EXPECT_EQ(shownWhenAsked.mid(3), (QList<Qt::CheckState>{Qt::Checked, Qt::Unchecked}));
    EXPECT_EQ(log, (QStringList{"CheckBox1_Action", "CheckBox1_Action"}));
}

TEST_F(Events, SegmentedControlRunsOnlyOnUserClicks)
{
    auto& seg = get<kit::SegmentedControl>("SegmentedControl1");
    ASSERT_EQ(seg.segmentCount(), 3);
    EXPECT_EQ(seg.selectedIndex(), 2);
    EXPECT_EQ(seg.width(), 120);
    seg.setSelected(0);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(seg.selectedIndex(), 0);
    seg.click(1);
    seg.click(1);
    EXPECT_EQ(log, (QStringList{"SegmentedControl1_Action:1", "SegmentedControl1_Action:1"}));
    EXPECT_EQ(seg.selectedIndex(), 1);
}

// The buttons show the selected segment whatever set it: the program, at every row of a play, or
// the user clicking the segment already selected, which toggles its button by itself.
TEST_F(Events, SegmentButtonsShowTheSelection)
{
    canvas->show();
    auto& seg = get<kit::SegmentedControl>("SegmentedControl1");
    const auto buttons = seg.widget()->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 3);
    const auto checked = [&] {
        QList<bool> states;
        for (const QToolButton* b : buttons)
            states << b->isChecked();
        return states;
    };
    seg.setSelected(0);
    seg.setSelected(0);
    EXPECT_EQ(checked(), (QList<bool>{true, false, false}));
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_EQ(checked(), (QList<bool>{true, false, false})) << "the selected segment's button let go";
    seg.setSelected(0);
    EXPECT_EQ(checked(), (QList<bool>{true, false, false}));
    seg.setSelected(0, false);
    EXPECT_EQ(checked(), (QList<bool>{false, false, false}));
    QTest::mouseClick(buttons[2], Qt::LeftButton);
    EXPECT_EQ(checked(), (QList<bool>{false, false, true}));
}

TEST_F(Events, KeyDownSeesTheKeyBeforeTheField)
{
    canvas->show();
    auto& field = get<kit::TextField>("TextField2");
    auto* edit = static_cast<QLineEdit*>(field.widget());
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("a1b"));
    EXPECT_EQ(field.text(), QStringLiteral("ab")) << "the handler swallowed the digit";
    EXPECT_EQ(log, (QStringList{"before:", "before:a", "before:a"}));

    log.clear();
    auto& plain = get<kit::TextField>("TextField1");
    static_cast<QLineEdit*>(plain.widget())->setFocus();
    QTest::keyClick(plain.widget(), Qt::Key_Return);
    QTest::keyClick(plain.widget(), Qt::Key_Enter);
    QTest::keyClick(plain.widget(), Qt::Key_Tab);
    QTest::keyClick(plain.widget(), Qt::Key_A);
    EXPECT_EQ(log, (QStringList{"TextField1_KeyDown:13", "TextField1_KeyDown:13", "TextField1_KeyDown:9",
                                "TextField1_KeyDown:97"}));
}

// A change of a field's text by no key its KeyDown handler sees asks the field's edit guard first:
// refused, the text and its typed state stay as they were; allowed, the change goes in, as it does
// in a field with no guard. Copying, selecting, a typed key and the program's own text are not
// asked.
TEST_F(Events, TextFieldEditGuardAsksBeforeEveryChangeByNoKey)
{
    canvas->show();
    auto& field = get<kit::TextField>("TextField1");
    auto* edit = static_cast<QLineEdit*>(field.widget());
    bool allowed = false;
    int asked = 0;
    for (const char* guard : {"no guard", "refused", "allowed"}) {
        const bool guarded = guard != std::string("no guard");
        allowed = guard == std::string("allowed");
        if (guarded)
            field.setEditGuard(countingGuard(allowed, asked));
        for (const EditRoute& route : editRoutes()) {
            SCOPED_TRACE(std::string(route.what) + ", " + guard);
            QGuiApplication::clipboard()->setText(QStringLiteral("7"));
            field.setText(QString());
            edit->setFocus();
            QTest::keyClicks(edit, QStringLiteral("ab"));
            edit->setSelection(1, 1);
            if (route.undoneFirst)
                edit->undo();
            const QString before = field.text();
            asked = 0;
            route.act(*edit);
            EXPECT_EQ(asked, !guarded || !route.changes ? 0 : allowed ? route.askedAllowed : 1);
            if ((allowed || !guarded) && route.changes)
                EXPECT_NE(field.text(), before);
            else
                EXPECT_EQ(field.text(), before);
            EXPECT_TRUE(field.unconfirmed());
        }
    }
    asked = 0;
    QTest::keyClick(edit, Qt::Key_C);
    field.setText(QStringLiteral("xy"));
    EXPECT_EQ(asked, 0) << "a typed key is KeyDown's; the program's text is its own";
}

// A composition the guard let begin is asked again at its commit, the guard refusing by then (as
// a read that has come to be owed refuses): its text is left out and what the edit showed of it
// goes with it, the selection it replaced staying replaced; the next composition begins afresh.
TEST_F(Events, ACompositionLetBeginIsAskedAgainAtItsCommit)
{
    canvas->show();
    auto& field = get<kit::TextField>("TextField1");
    auto* edit = static_cast<QLineEdit*>(field.widget());
    bool allowed = true;
    int asked = 0;
    field.setEditGuard(countingGuard(allowed, asked));
    field.setText(QStringLiteral("ab"));
    edit->setFocus();
    edit->setSelection(1, 1);
    testsupport::preedit(*edit, QStringLiteral("な"));
    allowed = false;
    testsupport::commitComposition(*edit, QStringLiteral("7"));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(field.text(), QStringLiteral("a"));
    // The cursor stands where it would with no composition shown (placing it ends one).
    const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    edit->setCursorPosition(1);
    EXPECT_EQ(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect(), cursor);

    allowed = true;
    testsupport::compose(*edit, {QStringLiteral("7")}, QStringLiteral("7"));
    EXPECT_EQ(field.text(), QStringLiteral("a7"));
    EXPECT_EQ(asked, 4);
}

// A read-only field shows only what the program wrote: no way the user has of changing a text
// changes it, whatever its edit guard would allow, while copying and selecting stay free and the
// program's own text still goes in.
TEST_F(Events, ReadOnlyTextFieldTakesNoChangeByAnyRoute)
{
    canvas->show();
    auto& field = get<kit::TextField>("TextField1");
    auto* edit = static_cast<QLineEdit*>(field.widget());
    field.setReadOnly(true);
    for (const bool guarded : {false, true}) {
        if (guarded)
            field.setEditGuard([] { return true; });
        for (const EditRoute& route : editRoutes()) {
            SCOPED_TRACE(std::string(route.what) + (guarded ? ", guard allows" : ", no guard"));
            QGuiApplication::clipboard()->setText(QStringLiteral("7"));
            field.setText(QStringLiteral("ab"));
            edit->setFocus();
            edit->setSelection(1, 1);
            if (route.undoneFirst)
                edit->undo();
            route.act(*edit);
            EXPECT_EQ(field.text(), QStringLiteral("ab"));
            EXPECT_FALSE(field.unconfirmed());
        }
    }
    edit->setSelection(1, 1);
    testsupport::chooseInMenu(*edit, QStringLiteral("&Copy"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("b"));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("ab"));
    field.setText(QStringLiteral("cd"));
    EXPECT_EQ(edit->text(), QStringLiteral("cd"));
}

TEST_F(Events, TypeKeyDeliversLikeTheKeyboard)
{
    auto& field = get<kit::TextField>("TextField2");
    EXPECT_FALSE(field.typeKey(QStringLiteral("x")));
    EXPECT_TRUE(field.typeKey(QStringLiteral("7")));
    EXPECT_FALSE(field.typeKey(QString(QChar(13))));
    EXPECT_EQ(field.text(), QStringLiteral("x"));
}

TEST_F(Events, PopupItemsKeepDashesAndBlanks)
{
    EXPECT_EQ(kit::PopupMenu::splitItems(QStringLiteral("a\n-\n \n\nb\n")),
              (QStringList{"a", "-", " ", "", "b"}));
    EXPECT_EQ(kit::PopupMenu::splitItems(QStringLiteral("a\nb")), (QStringList{"a", "b"}));
    EXPECT_TRUE(kit::PopupMenu::splitItems(QString()).isEmpty());
    auto& popup = get<kit::PopupMenu>("PopupMenu1");
    popup.setListIndex(7);
    EXPECT_EQ(popup.listIndex(), -1) << "an index past the items selects nothing";
    popup.setListIndex(1, Fire::Never);
    popup.removeRow(0);
    EXPECT_EQ(popup.listIndex(), 0);
    EXPECT_EQ(popup.text(), QStringLiteral("b"));
}

TEST_F(Events, PageVisibilityIsSeparateFromTheVisibleFlag)
{
    auto& tabs = get<kit::TabPanel>("TabPanel1");
    auto& onPage1 = get<kit::CheckBox>("CheckBox1");
    auto& onPage2 = get<kit::Slider>("Slider1");
    EXPECT_TRUE(onPage1.isShown());
    EXPECT_FALSE(onPage2.isShown());
    EXPECT_TRUE(onPage2.visible());

    tabs.setValue(1);
    EXPECT_FALSE(onPage1.isShown());
    EXPECT_TRUE(onPage2.isShown());
    EXPECT_TRUE(onPage1.visible());

    onPage2.setVisible(false);
    tabs.setValue(0);
    tabs.setValue(1);
    EXPECT_FALSE(onPage2.isShown()) << "a hidden control stays hidden on its own page";
    EXPECT_FALSE(onPage2.visible());

    auto& box = get<kit::GroupBox>("GroupBox1");
    box.setVisible(false);
    EXPECT_FALSE(get<kit::PushButton>("PushButton1").isShown());
    EXPECT_TRUE(get<kit::PushButton>("PushButton1").visible());
}

TEST_F(Events, PointerEventsReachADisabledControl)
{
    auto& popup = get<kit::PopupMenu>("PopupMenu2");
    ASSERT_FALSE(popup.enabled());
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(popup.widget(), &enter);
    QCoreApplication::sendEvent(popup.widget(), &leave);
    EXPECT_EQ(log, (QStringList{"PopupMenu2_MouseEnter", "PopupMenu2_MouseExit"}));
}

TEST_F(Events, ArrowsAndTriangle)
{
    auto& arrows = get<kit::UpDownArrows>("UpDownArrows1");
    arrows.pushUp();
    arrows.pushDown();
    auto& triangle = get<kit::DisclosureTriangle>("DisclosureTriangle1");
    EXPECT_TRUE(triangle.value());
    triangle.click();
    EXPECT_FALSE(triangle.value());
    EXPECT_EQ(log, (QStringList{"UpDownArrows1_Up", "UpDownArrows1_Down", "DisclosureTriangle1_Action"}));
}

TEST_F(Events, GroupBoxesNeverCoverTheirMembers)
{
    // A control laid on the box after the fact, as the design order sometimes has it.
    build({{"Label9", Kind::Label, kit::in(manualControl), 0, 720, 150, 60, 20, "late", "", ""}});
    form->finishBuild();
    const QObjectList children = canvas->children();
    const auto pos = [&](const char* n) {
        return children.indexOf(form->control(QString::fromLatin1(n)).widget());
    };
    EXPECT_LT(pos("GroupBox1"), pos("PushButton1"));
    EXPECT_LT(pos("GroupBox1"), pos("Label9"));
    EXPECT_LT(pos("TabPanel1"), pos("GroupBox1"));
    EXPECT_TRUE(
        form->control(QStringLiteral("GroupBox1")).widget()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

namespace {

// A popup that starts empty and takes its items from `source` each time its list drops down.
class PopupDropDown : public KitFixture
{
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        logHandler(QStringLiteral("Ports_Change"));
        handlers.add(QStringLiteral("Ports_DropDown"), [this](kit::Control& c, const kit::EventArgs&) {
            auto& popup = static_cast<kit::PopupMenu&>(c);
            log << QStringLiteral("DropDown shown=") + QString::number(combo().view()->isVisible());
            popup.deleteAllRows(Fire::Never);
            for (const QString& item : source)
                popup.addRow(item);
            return false;
        });
        build({{"Ports", Kind::PopupMenu, "", 0, 10, 10, 120, 22, "", "", "Change DropDown"}});
        canvas->show();
    }
    void TearDown() override
    {
        popup().closeUp();
        KitFixture::TearDown();
    }
    kit::PopupMenu& popup() { return form->get<kit::PopupMenu>(QStringLiteral("Ports")); }
    QComboBox& combo() { return *static_cast<QComboBox*>(popup().widget()); }

    QStringList source;
};

} // namespace

TEST_F(PopupDropDown, TheHandlerFillsTheListBeforeItShowsAndTheUserChoosesFromIt)
{
    source = {QStringLiteral("ttyUSB0")};
    QTest::mouseClick(popup().widget(), Qt::LeftButton);
    EXPECT_EQ(log, QStringList{"DropDown shown=0"}) << "the list shows only once it is filled";
    EXPECT_TRUE(combo().view()->isVisible()) << "an empty popup opens once its handler has filled it";
    EXPECT_EQ(popup().items(), source);
    popup().closeUp();

    // Items that came since are there the next time; the user's choice from the list is a change.
    source << QStringLiteral("ttyUSB1");
    log.clear();
    popup().dropDown();
    ASSERT_EQ(combo().count(), 2);
    combo().view()->setCurrentIndex(combo().model()->index(1, 0));
    QTest::keyClick(combo().view(), Qt::Key_Return);
    EXPECT_EQ(log, (QStringList{"DropDown shown=0", "Ports_Change"}));
    EXPECT_EQ(popup().listIndex(), 1);
    EXPECT_FALSE(combo().view()->isVisible());
}

TEST_F(PopupDropDown, ADisabledPopupDoesNotDropDown)
{
    source = {QStringLiteral("ttyUSB0")};
    popup().setEnabled(false);
    popup().dropDown();
    QTest::mouseClick(popup().widget(), Qt::LeftButton);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(popup().listCount(), 0);
}

// What a KeyDown handler that holds a field still must swallow: every key that changes the text
// or ends an entry, and none that only moves, selects or copies.
TEST(KeyText, EditsTextForEveryKeyButTheMovingOnes)
{
    for (const char16_t key :
         {u'7', u'a', u' ', u'\b', u'\r', u'\t', char16_t(127), char16_t(22), char16_t(24)})
        EXPECT_TRUE(kit::editsText(QString(QChar(key)))) << int(key);
    for (const char16_t key :
         {char16_t(1), char16_t(3), char16_t(27), char16_t(28), char16_t(29), char16_t(30), char16_t(31)})
        EXPECT_FALSE(kit::editsText(QString(QChar(key)))) << int(key);
    EXPECT_FALSE(kit::editsText(QString()));
}
