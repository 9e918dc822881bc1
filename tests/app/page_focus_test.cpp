// The keyboard focus stays on the page shown: a list clicked and then left for another tab gives
// the focus up with the page, keeping its row, and Tab and Shift+Tab walk the controls of a page
// in their order, into and out of a list as out of a field.
#include "kit/CheckBox.h"
#include "kit/Listbox.h"
#include "kit/TabPanel.h"
#include "kit/TextField.h"
#include "support/AppRig.h"
#include "support/RowPointer.h"
#include "ui/main_window/DesignTables.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The program opened with a binary script list and its window active, as a user has it.
class PageFocus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.fakes.folder.writeFile(u("Bin_Scripts/Tindral.scp"), "s1.txt,\ns2.txt,\ns3.txt,\n");
        for (const char* file : {"Bin_Scripts/s1.txt", "Bin_Scripts/s2.txt", "Bin_Scripts/s3.txt"})
            rig.fakes.folder.writeFile(u(file), "30A1FF\n31F0FF\n30A2FF\n");
        rig.open();
        rig.get<kit::Listbox>("Listbox2").clickCell(0, 1); // s1.txt in "Selected Binary Code"
        rig.fakes.dialogs.clear();
        for (const char* code : {"0", "1", "2"})
            rig.get<kit::Listbox>("Listbox7").addRow({QLatin1String(code), u("31F0FF")});
        window = tabs().widget()->window();
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    kit::TabPanel& tabs() { return rig.get<kit::TabPanel>("TabPanel1"); }
    kit::Listbox& script() { return rig.get<kit::Listbox>("Listbox1"); }
    // The control the focus is in, or none (the tab panel's tabs are the tab panel's).
    kit::Control* focused()
    {
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (kit::Control* c = rig.form().controlOf(w))
                return c;
        return nullptr;
    }
    QString focusedName()
    {
        kit::Control* c = focused();
        return c ? c->name() : u("(none)");
    }
    // The list shown on its page, a click on line 1's text: the focus in the list.
    void clickLine(kit::Listbox& list, int page)
    {
        tabs().setValue(page - 1);
        testsupport::RowPointer::click(list, 1, 1);
        ASSERT_TRUE(list.view()->hasFocus());
        ASSERT_EQ(list.listIndex(), 1);
    }

    testsupport::AppRig rig;
    QWidget* window = nullptr;
};

struct ListAt
{
    const char* name;
    const char* list;
    int page;
};
const ListAt lists[] = {
    {"the character list", "Listbox4", ui::design::PageLcd},
    {"Binary List", "Listbox2", ui::design::PageBinary},
    {"Selected Binary Code", "Listbox3", ui::design::PageBinary},
    {"Converted Binary Code", "Listbox7", ui::design::PageBinary},
};

} // namespace

// A key pressed after a click in a list and a change of tab goes to the page shown: the hidden list
// keeps its line and its place (and the character list the entry in force, nothing recorded), and
// Tab walks on to the controls of the page shown.
TEST_F(PageFocus, AHiddenListTakesNoKey)
{
    const struct
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"Down", Qt::Key_Down, Qt::NoModifier},
        {"a typed character", Qt::Key_2, Qt::NoModifier},
        {"Tab", Qt::Key_Tab, Qt::NoModifier},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    };
    for (const ListAt& l : lists) {
        for (const auto& k : keys) {
            SCOPED_TRACE(std::string(l.name) + ", " + k.name);
            auto& list = rig.get<kit::Listbox>(l.list);
            clickLine(list, l.page);
            QTableView* view = list.view();
            const QModelIndex current = view->currentIndex();
            const int sideways = view->horizontalScrollBar()->value();
            const int entry = rig.m().Selected_LCD_Line;
            const QString viewer = rig.get<kit::Listbox>("Listbox3").cell(0, 1);
            rig.recordOn();
            tabs().setValue(ui::design::PageRegs - 1);
            const int rows = script().listCount();
            EXPECT_FALSE(view->hasFocus());
            ASSERT_TRUE(focused()) << "the focus is on a control";
            EXPECT_TRUE(focused()->widget()->isVisible()) << qPrintable(focusedName());

            QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
            rig.m().RECORD_AUTO_PLAY = 0;
            EXPECT_EQ(view->currentIndex(), current);
            EXPECT_EQ(list.listIndex(), 1);
            EXPECT_EQ(rig.m().Selected_LCD_Line, entry);
            EXPECT_EQ(rig.get<kit::Listbox>("Listbox3").cell(0, 1), viewer) << "the binary script shown";
            EXPECT_EQ(script().listCount(), rows) << "nothing recorded";

            // Tab, from wherever the focus went, comes to the controls of the page shown.
            bool reached = false;
            for (int tab = 0; tab < 100 && !reached; ++tab) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                reached = focused() && focused()->page() == ui::design::PageRegs;
            }
            EXPECT_TRUE(reached) << "Tab stopped at " << qPrintable(focusedName());
            EXPECT_EQ(view->currentIndex(), current);

            // Back on the list's page, the list stands where it stood.
            tabs().setValue(l.page - 1);
            QCoreApplication::processEvents();
            EXPECT_EQ(view->currentIndex(), current);
            EXPECT_EQ(view->horizontalScrollBar()->value(), sideways);
            list.setListIndex(0, kit::Fire::Never);
        }
    }
}

// Tab and Shift+Tab in a list shown move the focus on to the control before or after it in its
// page's order, and leave the list's line and its place sideways as they were.
TEST_F(PageFocus, TabLeavesAShownList)
{
    const struct
    {
        const ListAt& at;
        const char* next;     // the control Tab goes to
        const char* previous; // and Shift+Tab
    } cases[] = {
        // Before it, the cells of the rows the LCD type has not are disabled.
        {lists[0], "PushButton35", "PopupMenu49"},
        {lists[1], "PushButton29", "PushButton28"},
        {lists[2], "PushButton20", "TabPanel1"},
        // The last of its page: on to the controls after the tab panel, "Script Rec." first.
        {lists[3], "CheckBox107", "PushButton31"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.at.name);
        auto& list = rig.get<kit::Listbox>(k.at.list);
        QTableView* view = list.view();
        for (const bool back : {false, true}) {
            clickLine(list, k.at.page);
            const QModelIndex current = view->currentIndex();
            const int sideways = view->horizontalScrollBar()->value();
            QTest::keyClick(view, back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
            EXPECT_EQ(focusedName(), QLatin1String(back ? k.previous : k.next)) << back;
            EXPECT_EQ(view->currentIndex(), current) << back;
            EXPECT_EQ(view->horizontalScrollBar()->value(), sideways) << back;
            // And back into the list, as into a field: the list as it was.
            QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Tab : Qt::Key_Backtab,
                            back ? Qt::NoModifier : Qt::ShiftModifier);
            EXPECT_TRUE(view->hasFocus()) << back << " " << qPrintable(focusedName());
            EXPECT_EQ(view->currentIndex(), current) << back;
            EXPECT_EQ(view->horizontalScrollBar()->value(), sideways) << back;
            list.setListIndex(0, kit::Fire::Never);
        }
    }
}

// The Tab key follows the page's order, not the order the controls were made in: on "REGs" row
// 0x05's value field, made long after the rows around it, comes between row 0x04's select box and
// its own.
TEST_F(PageFocus, TabFollowsThePageOrder)
{
    tabs().setValue(ui::design::PageRegs - 1);
    rig.get<kit::CheckBox>("CheckBox20").setValue(true); // row 0x05 ticked: its field enabled
    ASSERT_TRUE(rig.get<kit::TextField>("TextField14").enabled());
    rig.get<kit::CheckBox>("CheckBox19").widget()->setFocus(Qt::MouseFocusReason);
    QStringList forth;
    for (int tab = 0; tab < 2; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forth << focusedName();
    }
    EXPECT_EQ(forth, (QStringList{u("TextField14"), u("CheckBox20")}));
    QStringList back;
    for (int tab = 0; tab < 2; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back << focusedName();
    }
    EXPECT_EQ(back, (QStringList{u("TextField14"), u("CheckBox19")}));
}
