// A list designed with RequiresSelection keeps its selected row whatever the user does to it; a
// list without it lets the user clear its selection, as the view does.
#include "KitFixture.h"

#include "kit/Listbox.h"
#include "support/RowPointer.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <QTest>

#include <functional>
#include <vector>

using kit::Kind;

class RequiresSelection : public KitFixture
{
protected:
    kit::Listbox& makeList(const char* props)
    {
        build({{"Listbox1", Kind::Listbox, "", 0, 10, 10, 300, 200, "No.\tText", props, ""}});
        auto& list = form->get<kit::Listbox>(QStringLiteral("Listbox1"));
        for (const char* row : {"a", "b", "c"})
            list.addRow(QStringList{QString::fromLatin1(row), QStringLiteral("x")});
        return list;
    }
};

TEST_F(RequiresSelection, TheUserCannotLeaveTheListWithoutASelectedRow)
{
    struct Case
    {
        const char* name;
        std::function<void(kit::Listbox&)> act;
    };
    const Case cases[] = {
        {"a click below the rows", [](kit::Listbox& l) { testsupport::RowPointer::clickBelowRows(l); }},
        {"Ctrl+click on the selected row",
         [](kit::Listbox& l) { testsupport::RowPointer::click(l, 1, 1, Qt::ControlModifier); }},
        {"Ctrl+Space",
         [](kit::Listbox& l) { QTest::keyClick(l.view(), Qt::Key_Space, Qt::ControlModifier); }},
    };
    for (const bool required : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (required ? ", required" : ", not required"));
            canvas->hide();
            form = std::make_unique<kit::Form>(canvas.get(), services);
            auto& list = makeList(required ? "ColumnCount=2 RequiresSelection=true"
                                           : "ColumnCount=2 RequiresSelection=false");
            canvas->show();
            EXPECT_EQ(list.requiresSelection(), required);
            testsupport::RowPointer::click(list, 1, 1);
            ASSERT_EQ(list.selectedRows(), std::vector<int>{1});
            c.act(list);
            const std::vector<int> kept = required ? std::vector<int>{1} : std::vector<int>{};
            EXPECT_EQ(list.selectedRows(), kept);
            EXPECT_EQ(list.view()->selectionModel()->isRowSelected(1, {}), required);
        }
    }
    // The program may still select none.
    auto& list = form->get<kit::Listbox>(QStringLiteral("Listbox1"));
    list.setRequiresSelection(true);
    list.setListIndex(-1);
    EXPECT_TRUE(list.selectedRows().empty());
}
