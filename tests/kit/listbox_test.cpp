#include "KitFixture.h"

#include "kit/Listbox.h"

#include <QTableView>

using kit::Kind;

class Lists : public KitFixture
{
protected:
    kit::Listbox& makeList(const char* props = "ColumnCount=4 ColumnWidths=\"60,0,220\" EnableDragReorder=true")
    {
        for (const char* e : {"Listbox1_CellClick", "Listbox1_DoubleClick", "Listbox1_DragReorderRows", "Listbox1_Change"})
            logHandler(QString::fromLatin1(e), swallow);
        build({{"Listbox1", Kind::Listbox, "", 0, 700, 10, 600, 300, "No.\tBreak\tCommand\tCompare", props,
                "CellClick DoubleClick DragReorderRows Change"}});
        auto& list = form->get<kit::Listbox>(QStringLiteral("Listbox1"));
        for (const char* row : {"a", "b", "c", "d"})
            list.addRow(QStringList{QString::fromLatin1(row), QStringLiteral("x")});
        return list;
    }
    QStringList firstCells(const kit::Listbox& list)
    {
        QStringList out;
        for (int r = 0; r < list.listCount(); ++r)
            out << list.cell(r, 0);
        return out;
    }
    bool swallow = false;
};

TEST_F(Lists, ColumnsHeadingsAndHiddenColumnsStayReadable)
{
    auto& list = makeList();
    EXPECT_EQ(list.columnCount(), 4);
    EXPECT_EQ(list.heading(2), QStringLiteral("Command"));
    EXPECT_TRUE(list.columnHidden(1));
    EXPECT_FALSE(list.columnHidden(3)) << "a column past the width list keeps a default width";
    list.setCell(2, 1, QStringLiteral("hidden"));
    EXPECT_EQ(list.cell(2, 1), QStringLiteral("hidden"));
    EXPECT_EQ(list.cell(2, 3), QString()) << "cells never written read empty";
    EXPECT_EQ(list.cell(99, 0), QString());
    EXPECT_EQ(list.rowCells(0), (QStringList{"a", "x", "", ""}));
}

TEST_F(Lists, InsertAndRemoveKeepTheSelectionOnItsRow)
{
    auto& list = makeList();
    list.setListIndex(2, kit::Fire::Never);
    list.insertRow(0, QStringLiteral("new"));
    EXPECT_EQ(list.listIndex(), 3);
    EXPECT_EQ(list.cell(3, 0), QStringLiteral("c"));
    list.removeRow(0);
    EXPECT_EQ(list.listIndex(), 2);
    list.insertRow(99, QStringLiteral("end"));
    EXPECT_EQ(firstCells(list), (QStringList{"a", "b", "c", "d", "end"}));
    log.clear();
    list.removeRow(2);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(log, QStringList{"Listbox1_Change"});
    list.deleteAllRows();
    EXPECT_EQ(list.listCount(), 0);
}

TEST_F(Lists, CellClickComesBeforeTheSelectionAndCanKeepIt)
{
    auto& list = makeList();
    handlers = {};
    list.clickCell(1, 2);
    EXPECT_EQ(log, (QStringList{"Listbox1_CellClick", "Listbox1_Change"}));
    EXPECT_EQ(list.listIndex(), 1);
}

TEST_F(Lists, SwallowedClickSelectsNothing)
{
    swallow = true;
    auto& list = makeList();
    list.clickCell(1, 0);
    EXPECT_EQ(list.listIndex(), -1);
}

TEST_F(Lists, DragReorderMovesUnlessTheHandlerRefuses)
{
    auto& list = makeList();
    list.setListIndex(0, kit::Fire::Never);
    list.dragRow(0, 3);
    EXPECT_EQ(firstCells(list), (QStringList{"b", "c", "a", "d"}));
    EXPECT_EQ(list.listIndex(), 2) << "the selection moves with its row";
    list.dragRow(3, 0);
    EXPECT_EQ(firstCells(list), (QStringList{"d", "b", "c", "a"}));
    EXPECT_EQ(log.count(QStringLiteral("Listbox1_DragReorderRows")), 2);
}

TEST_F(Lists, RefusedDragKeepsTheOrder)
{
    swallow = true;
    auto& list = makeList();
    list.dragRow(0, 3);
    EXPECT_EQ(firstCells(list), (QStringList{"a", "b", "c", "d"}));
}

TEST_F(Lists, LabelTableSizeIsCheap)
{
    build({{"Listbox5", Kind::Listbox, "", 0, 0, 0, 100, 100, "", "ColumnCount=200", ""}});
    auto& list = form->get<kit::Listbox>(QStringLiteral("Listbox5"));
    list.addEmptyRows(16384);
    EXPECT_EQ(list.listCount(), 16384);
    EXPECT_EQ(list.cell(16383, 199), QString());
    list.setCell(16383, 199, QStringLiteral("42"));
    EXPECT_EQ(list.cell(16383, 199), QStringLiteral("42"));
    EXPECT_EQ(list.view()->model()->rowCount(), 16384);
}
