// The window's read-only fields show only what the program wrote: a paste, a cut or an undo from
// the Edit menu or its shortcuts leaves them as they are, while copying from them stays free.
#include "kit/TabPanel.h"
#include "kit/TextField.h"
#include "script/PlayRig.h"
#include "ui/main_window/DesignTables.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct ReadOnlyField
{
    const char* what;
    const char* name;
    int page; // of TabPanel1 as the design tables count them (from 1), or 0 for the window itself
};
const ReadOnlyField readOnlyFields[] = {
    {"Label No.", "TextField216", 0},
    {"Rdat", "TextField42", 0},
    {"the pulse duty", "TextField182", ui::design::PagePwmMotor},
    {"the LCD cursor's X", "TextField180", ui::design::PageLcd},
    {"the LCD cursor's Y", "TextField181", ui::design::PageLcd},
    {"the LCD grid's cursor cell", "TextField82", ui::design::PageLcd},
};

void chooseInEditMenu(QLineEdit& edit, const char* item)
{
    auto* action = edit.window()->findChild<QAction*>(QLatin1String(item));
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
}

// A command given to the focused field, and what the clipboard holds after it: "77" as before,
// or the field's "12" copied.
struct Route
{
    const char* what;
    std::function<void(QLineEdit&)> act;
    const char* clipboardAfter = "77";
};
const Route routes[] = {
    {"Edit > Paste", [](QLineEdit& e) { chooseInEditMenu(e, "EditPaste"); }},
    {"Edit > Cut", [](QLineEdit& e) { chooseInEditMenu(e, "EditCut"); }},
    {"Edit > Undo", [](QLineEdit& e) { chooseInEditMenu(e, "EditUndo"); }},
    {"Ctrl+V", [](QLineEdit& e) { QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier); }},
    {"Ctrl+X", [](QLineEdit& e) { QTest::keyClick(&e, Qt::Key_X, Qt::ControlModifier); }},
    {"Ctrl+Z", [](QLineEdit& e) { QTest::keyClick(&e, Qt::Key_Z, Qt::ControlModifier); }},
    {"Edit > Copy", [](QLineEdit& e) { chooseInEditMenu(e, "EditCopy"); }, "12"},
    {"Ctrl+C", [](QLineEdit& e) { QTest::keyClick(&e, Qt::Key_C, Qt::ControlModifier); }, "12"},
};

class ReadOnlyFieldsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        window = rig.form().canvas()->window();
        window->show();
        QApplication::setActiveWindow(window);
        if (!window->isActiveWindow())
            GTEST_SKIP() << "this platform gives the window no focus";
        // As the pin map leaves it for a PWM function.
        rig.get<kit::TextField>("TextField182").setEnabled(true);
    }
    // The field showing the program's "12", the user in it with the whole text selected.
    QLineEdit& focusWritten(const ReadOnlyField& field)
    {
        if (field.page > 0)
            rig.get<kit::TabPanel>("TabPanel1").setValue(field.page - 1);
        auto& control = rig.get<kit::TextField>(field.name);
        control.setText(QStringLiteral("12"));
        auto& edit = *static_cast<QLineEdit*>(control.widget());
        edit.setFocus();
        edit.selectAll();
        return edit;
    }

    testsupport::PlayRig rig;
    QWidget* window = nullptr;
};

} // namespace

TEST_F(ReadOnlyFieldsTest, EditCommandsLeaveTheProgramsTextAndCopyItFreely)
{
    for (const ReadOnlyField& field : readOnlyFields) {
        for (const Route& route : routes) {
            SCOPED_TRACE(std::string(field.what) + ", " + route.what);
            QLineEdit& edit = focusWritten(field);
            ASSERT_EQ(QApplication::focusWidget(), &edit);
            QGuiApplication::clipboard()->setText(QStringLiteral("77"));
            rig.fakes.serial.clearWritten();
            route.act(edit);
            EXPECT_EQ(rig.get<kit::TextField>(field.name).text(), QStringLiteral("12"));
            EXPECT_EQ(QGuiApplication::clipboard()->text(), QLatin1String(route.clipboardAfter));
            EXPECT_TRUE(rig.fakes.serial.written().isEmpty());
        }
    }
}
