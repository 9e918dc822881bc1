#include "KitLookFixture.h"

#include "kit/Listbox.h"
#include "kit/ListboxCellDelegate.h"
#include "kit/ListboxView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using kit::Kind;

// A list keeps pictures of its cells, and of what a scroll leaves in place; its header and scroll
// bar skip work the framework would do. Whatever they keep or skip, the list must look as the
// framework draws it.
class ListLooks : public KitLookFixture
{
protected:
    // A script's rows, numbered, with a hidden third column.
    kit::Listbox& makeScriptList(int rows, const char* moreProps = "")
    {
        build({{"Listbox1", Kind::Listbox, "", 0, 700, 10, 600, 300, "No.\tCommand\tValue",
                std::string("ColumnCount=3 ColumnWidths=\"40,150,0\"") + moreProps, ""}});
        auto& list = form->get<kit::Listbox>(QStringLiteral("Listbox1"));
        for (int i = 0; i < rows; ++i)
            list.addRow(QStringList{QString::number(i), QStringLiteral("Execute_IREG_ACCSESS"), QString()});
        return list;
    }
    // What the screen shows of `widget`.
    QImage onScreen(const QWidget* widget) const { return shownOnScreen(widget); }
};

// A list that follows a row far down is drawn again only where its cells change on the screen (rows
// of a script are much alike). Whatever it skips, the screen must show what drawing the whole list
// shows: the texts, the selection, the current row, as they stand now.
TEST_P(ListLooks, AListFollowingItsRowShowsWhatDrawingItWholeShows)
{
    build({{"Listbox1", Kind::Listbox, "", 0, 700, 10, 600, 300, "No.\tBreak\tCommand\tCompare",
            "ColumnCount=4 ColumnWidths=\"60,50,220,100\" SelectionType=1", ""}});
    auto& list = form->get<kit::Listbox>(QStringLiteral("Listbox1"));
    for (int i = 0; i < 400; ++i)
        list.addRow(QStringList{QString::number(i), QStringLiteral("OFF"),
                                i % 9 == 0 ? QStringLiteral("IREG_05_data_set")
                                           : QStringLiteral("Execute_IREG_ACCSESS"),
                                QStringLiteral("XX")});
    canvas->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
    const auto screenTrue = [&] {
        QCoreApplication::processEvents();
        const QImage shown = shownOnScreen(list.view());
        const QImage whole = list.view()->grab().toImage();
        return shown.convertToFormat(QImage::Format_RGB32) == whole.convertToFormat(QImage::Format_RGB32);
    };
    ASSERT_TRUE(screenTrue()) << "the screen can be read back";

    const struct
    {
        const char* step;
        void (*apply)(kit::Listbox&);
    } steps[] = {
        {"a page down", [](kit::Listbox& l) { l.setListIndex(30); }},
        {"one row down", [](kit::Listbox& l) { l.setListIndex(31); }},
        {"pages down", [](kit::Listbox& l) { l.setListIndex(120); }},
        {"a cell of a shown row changes", [](kit::Listbox& l) { l.setCell(110, 1, QStringLiteral("ON")); }},
        {"a row further down changes",
         [](kit::Listbox& l) { l.setCell(160, 2, QStringLiteral("Start_of_script")); }},
        {"down onto it", [](kit::Listbox& l) { l.setListIndex(165); }},
        {"a second row selected", [](kit::Listbox& l) { l.setSelected(150, true); }},
        {"down again, both selected", [](kit::Listbox& l) { l.setSelected(200, true); }},
        {"down to the end", [](kit::Listbox& l) { l.setListIndex(399); }},
        {"back up", [](kit::Listbox& l) { l.setListIndex(140); }},
        {"to the top", [](kit::Listbox& l) { l.setListIndex(0); }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.apply(list);
        EXPECT_TRUE(screenTrue());
    }

    // During a play the list follows at the display's refresh, tens of rows at a time.
    bool busy = true;
    form->holdDisplayWhile([&busy] { return busy; });
    for (int row = 1; row < 250; ++row) {
        list.setListIndex(row);
        if (row % 37 == 0) {
            form->refreshDisplay(kit::Form::Refresh::AtRate);
            EXPECT_TRUE(screenTrue()) << "at row " << row;
        }
    }
    busy = false;
    form->holdDisplayWhile(nullptr);
    EXPECT_TRUE(screenTrue()) << "after the hold";
}

// The list's scroll bar is drawn clipped to itself, which is cheaper; it must look exactly as the
// application's style draws it, wherever the slider stands.
TEST_P(ListLooks, TheScrollBarLooksAsTheStyleDrawsIt)
{
    build({{"Listbox1", Kind::Listbox, "", 0, 700, 10, 600, 300, "No.\tCommand", "ColumnCount=2", ""}});
    auto& list = form->get<kit::Listbox>(QStringLiteral("Listbox1"));
    for (int i = 0; i < 400; ++i)
        list.addRow(QStringList{QString::number(i), QStringLiteral("Execute_IREG_ACCSESS")});
    canvas->show();
    QCoreApplication::processEvents();
    QScrollBar* bar = list.view()->verticalScrollBar();
    QStyle* own = bar->style();
    ASSERT_NE(own, QApplication::style());
    ASSERT_GT(bar->height(), 200);
    for (int row : {0, 1, 57, 200, 399}) {
        list.setListIndex(row);
        QCoreApplication::processEvents();
        const QImage drawn = bar->grab().toImage();
        bar->setStyle(QApplication::style());
        const QImage expected = bar->grab().toImage();
        bar->setStyle(own);
        EXPECT_EQ(drawn, expected) << "at row " << row;
    }
}

// The grid must be the framework's grid to the pixel, drawn whole and where a scroll repaints only
// the cells that changed, whatever the rows' state. The framework's grid drawn over the list's
// changes nothing where the two are the same.
TEST_P(ListLooks, TheGridIsTheFrameworksToThePixel)
{
    auto& list = makeScriptList(300);
    canvas->show();
    QCoreApplication::processEvents();
    QTableView* view = list.view();
    const auto screen = [&] { return onScreen(view->viewport()); };
    const auto withFrameworksGrid = [&] {
        const Qt::PenStyle own = view->gridStyle();
        view->setGridStyle(Qt::SolidLine);
        view->viewport()->repaint();
        const QImage both = screen();
        view->setGridStyle(own);
        view->viewport()->repaint();
        return both;
    };
    const auto same = [&](const char* what) {
        const QImage own = screen();
        EXPECT_EQ(own, withFrameworksGrid()) << what;
        EXPECT_EQ(own, screen()) << what << ", drawn whole again";
    };
    same("at the top");
    list.setListIndex(2);
    view->setFocus();
    QCoreApplication::processEvents();
    same("with a current row");
    // Following a play: the rows move by more than a page and only the changed cells are drawn.
    for (int row : {41, 229, 230, 299}) {
        list.setListIndex(row);
        QCoreApplication::processEvents();
        same("scrolled to its row");
    }
    list.setEnabled(false);
    QCoreApplication::processEvents();
    same("disabled");
}

// A play moves the selection at every follow of its row, and the column titles, which show it only
// where a whole column is selected, are not drawn again for it. They must still look as drawn whole
// whatever is selected, a whole column too.
TEST_P(ListLooks, TheHeaderIsDrawnAgainOnlyWhereTheSelectionCanShowInIt)
{
    auto& list = makeScriptList(40, " SelectionType=1");
    // The first current row draws its column's title again, as the framework does.
    list.setListIndex(0);
    canvas->show();
    QCoreApplication::processEvents();
    QWidget* header = list.view()->horizontalHeader()->viewport();
    PaintCount count;
    header->installEventFilter(&count);
    const auto asDrawnWhole = [&](const char* what) {
        const QImage shown = onScreen(header);
        header->repaint();
        EXPECT_EQ(shown, onScreen(header)) << what;
    };
    for (int row : {3, 29, 30}) {
        list.setListIndex(row);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(count.paints, 0) << "moving the selected row draws the titles again";
    asDrawnWhole("a row selected");
    for (int row = 0; row < list.listCount(); ++row)
        list.setSelected(row, true);
    QCoreApplication::processEvents();
    asDrawnWhole("every row selected");
    list.setSelected(7, false);
    QCoreApplication::processEvents();
    asDrawnWhole("all rows but one selected");
    list.setListIndex(12);
    QCoreApplication::processEvents();
    asDrawnWhole("a row selected again");
}

// A list's cells are drawn from the pixels of a cell drawn before with the same look; they must look
// exactly as the application's style draws them, the first time and every time after, whatever the
// cell's state.
TEST_P(ListLooks, CellsLookAsTheStyleDrawsThem)
{
    build({{"Listbox1", Kind::Listbox, "", 0, 700, 10, 600, 300, "No.\tCommand\tValue",
            "ColumnCount=3 ColumnWidths=\"40,150,0\"", ""}});
    auto& list = form->get<kit::Listbox>(QStringLiteral("Listbox1"));
    // Numbers of one to four digits, every digit among them, and a few repeated.
    for (int i = 0; i < 60; ++i)
        list.addRow(QStringList{QString::number(i % 4 == 0 ? i % 3 : (i * 337) % 10000),
                                i % 7 == 0
                                    ? QStringLiteral("Execute_IREG_ACCSESS_with_a_text_too_long_for_its_cell")
                                    : QStringLiteral("Execute_IREG_ACCSESS"),
                                i % 2 ? QStringLiteral("A5") : QString()});
    canvas->show();
    QCoreApplication::processEvents();
    QTableView* view = list.view();
    QAbstractItemDelegate* own = view->itemDelegate();
    QStyledItemDelegate plain;
    const auto looks = [&](const char* what) {
        for (int pass = 0; pass < 2; ++pass) {
            const QImage drawn = view->viewport()->grab().toImage();
            view->setItemDelegate(&plain);
            const QImage expected = view->viewport()->grab().toImage();
            view->setItemDelegate(own);
            EXPECT_EQ(drawn, expected) << what << (pass ? ", from cells kept" : ", drawn first");
        }
    };
    looks("at the top");
    // Each step but the scroll changes what the cells kept were drawn from and leaves their texts.
    // At a ratio of 1 the numbers it makes new are stamped, each by a stamp fitted for a cell looking
    // as its own does now, not as cells looked before the step.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"with a current row",
         [&] {
             list.setListIndex(2);
             view->setFocus();
         }},
        {"scrolled to another row", [&] { list.setListIndex(41); }},
        // A click on a row's command selects the row and leaves its number without the focus: the
        // number is drawn anew selected, beside numbers drawn in rows not selected.
        {"another row clicked",
         [&] {
             QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                               view->visualRect(view->model()->index(40, 1)).center());
             ASSERT_EQ(list.listIndex(), 40);
         }},
        {"another text colour", [&] { list.setTextColor(0xC00000); }},
        {"a bold font", [&] { list.setBold(true); }},
        {"a back colour", [&] { list.setBackColor(0xA0FFFF); }},
        {"the viewport filled in another colour",
         [&] { view->viewport()->setBackgroundRole(QPalette::Window); }},
        {"a column wider", [&] { view->setColumnWidth(1, 260); }},
        // The same numbers in cells of another width, as in a second column of numbers: in narrower
        // cells the longest no longer fit whole.
        {"the numbers' column narrower", [&] { view->setColumnWidth(0, 30); }},
        {"long texts elided at their start", [&] { view->setTextElideMode(Qt::ElideLeft); }},
        {"right to left", [&] { view->setLayoutDirection(Qt::RightToLeft); }},
        {"moved to a screen at a ratio of 2",
         [&] {
             QScreen* sharper = screenAtRatio(2);
             ASSERT_TRUE(sharper);
             canvas->setScreen(sharper);
             canvas->move(sharper->availableGeometry().topLeft());
             ASSERT_EQ(view->devicePixelRatio(), 2);
         }},
        {"disabled", [&] { list.setEnabled(false); }},
    };
    for (const auto& [what, apply] : steps) {
        apply();
        QCoreApplication::processEvents();
        looks(what);
    }
}

// A cell's kept look holds its text, state and alignment. A cell that shows more (a background of
// its own, a check box, an icon) is drawn as the framework draws it, and a scroll never takes a
// cell that shows more than its text for another: it must look as the style draws it when that
// changes and its text does not, and the screen must show what drawing the list whole shows when
// the rows move under it.
TEST_P(ListLooks, CellsShowingMoreThanTheirTextLookAsTheStyleDrawsThem)
{
    kit::ListboxView view(canvas.get());
    view.setGeometry(700, 10, 400, 300);
    QStandardItemModel model(200, 2);
    for (int r = 0; r < model.rowCount(); ++r) {
        model.setItem(r, 0, new QStandardItem(QStringLiteral("7")));
        model.setItem(r, 1, new QStandardItem(QStringLiteral("Execute_IREG_ACCSESS")));
    }
    view.setModel(&model);
    canvas->show();
    // A change of the model, or of the view's delegate, reaches the screen through posted events
    // that post more.
    const auto settle = [] {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    settle();
    QStyledItemDelegate plain;
    QAbstractItemDelegate* own = view.itemDelegate();
    const auto looks = [&](const char* what) {
        settle();
        const QImage shown = onScreen(view.viewport());
        view.setItemDelegate(&plain);
        view.viewport()->repaint();
        const QImage expected = onScreen(view.viewport());
        view.setItemDelegate(own);
        settle();
        EXPECT_EQ(shown, expected) << what;
    };
    QPixmap red(12, 12);
    red.fill(Qt::red);
    QPixmap blue(12, 12);
    blue.fill(Qt::blue);
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"a background", [&] { model.item(2, 1)->setBackground(Qt::yellow); }},
        {"another background", [&] { model.item(2, 1)->setBackground(Qt::cyan); }},
        {"a check box",
         [&] {
             model.item(3, 1)->setCheckable(true);
             model.item(3, 1)->setCheckState(Qt::Checked);
         }},
        {"the check box cleared", [&] { model.item(3, 1)->setCheckState(Qt::Unchecked); }},
        {"an icon", [&] { model.item(4, 1)->setIcon(QIcon(red)); }},
        {"another icon", [&] { model.item(4, 1)->setIcon(QIcon(blue)); }},
        {"a text set to the right",
         [&] { model.item(5, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter); }},
    };
    looks("at the start");
    for (const auto& [change, apply] : steps) {
        apply();
        looks(change);
    }
    // Rows scrolled by one and a few: the cells that show more land where plain ones stood.
    for (int top : {1, 3, 0, 2, 0}) {
        view.verticalScrollBar()->setValue(top);
        settle();
        const QImage shown = onScreen(view.viewport()).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32))
            << "scrolled to row " << top;
    }
}

// A list whose rows alternate in colour, or whose cells span others, is drawn as the framework draws
// it, and a list following its row never takes a row for another where that differs: the screen
// shows what drawing it whole shows.
TEST_P(ListLooks, AListWithAlternatingRowsOrSpansShowsWhatDrawingItWholeShows)
{
    auto& list = makeScriptList(300);
    QTableView* view = list.view();
    for (int r = 0; r < list.listCount(); ++r)
        list.setCell(r, 0, QStringLiteral("7"));
    view->setColumnHidden(2, false);
    view->setColumnWidth(2, 100);
    list.setCell(40, 1, QStringLiteral("Start_of_a_script_row_too_long_for_its_cell"));
    canvas->show();
    QCoreApplication::processEvents();
    const auto screenTrue = [&](const std::string& what) {
        QCoreApplication::processEvents();
        const QImage shown = onScreen(view).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, view->grab().toImage().convertToFormat(QImage::Format_RGB32)) << what;
    };
    QStyledItemDelegate plain;
    QAbstractItemDelegate* own = view->itemDelegate();
    const auto cellsAsTheStyleDrawsThem = [&](const std::string& what) {
        const QImage drawn = view->viewport()->grab().toImage();
        view->setItemDelegate(&plain);
        const QImage expected = view->viewport()->grab().toImage();
        view->setItemDelegate(own);
        EXPECT_EQ(drawn, expected) << what;
    };
    const struct
    {
        const char* lists;
        void (*set)(QTableView&);
    } lists[] = {
        {"rows alternating in colour", [](QTableView& v) { v.setAlternatingRowColors(true); }},
        {"a cell spanning two",
         [](QTableView& v) {
             v.setAlternatingRowColors(false);
             v.setSpan(40, 1, 1, 2);
         }},
    };
    for (const auto& l : lists) {
        l.set(*view);
        list.setListIndex(0);
        QCoreApplication::processEvents();
        cellsAsTheStyleDrawsThem(std::string(l.lists) + ", at the top");
        screenTrue(std::string(l.lists) + ", at the top");
        for (int row : {31, 33, 80, 81, 40, 17, 0}) {
            list.setListIndex(row);
            screenTrue(std::string(l.lists) + ", following row " + std::to_string(row));
        }
        // Scrolled by a row or two, which moves nothing else.
        for (int top : {30, 31, 33, 32}) {
            view->scrollTo(view->model()->index(top, 0), QAbstractItemView::PositionAtTop);
            screenTrue(std::string(l.lists) + ", scrolled to row " + std::to_string(top));
        }
    }
}

// The cells kept are counted by the pixels they hold: at a device pixel ratio of 2 a cell holds four
// times the pixels of its size, and all the looks kept hold no more than their allowance.
TEST_P(ListLooks, CellsKeptHoldNoMoreDevicePixelsThanTheirAllowance)
{
    build({{"Listbox1", Kind::Listbox, "", 0, 700, 10, 600, 300, "No.\tCommand",
            "ColumnCount=2 ColumnWidths=\"40,500\"", ""}});
    auto& list = form->get<kit::Listbox>(QStringLiteral("Listbox1"));
    for (int i = 0; i < 400; ++i)
        list.addRow(QStringList{QString::number(i), QStringLiteral("Execute_IREG_ACCSESS_%1").arg(i)});
    canvas->show();
    QTableView* view = list.view();
    for (int top = 0; top < list.listCount(); top += 10) {
        view->scrollTo(view->model()->index(top, 0), QAbstractItemView::PositionAtTop);
        QCoreApplication::processEvents();
    }
    const auto* cells = dynamic_cast<const kit::ListboxCellDelegate*>(view->itemDelegate());
    ASSERT_TRUE(cells);
    EXPECT_GT(cells->keptDevicePixels(), kit::ListboxCellDelegate::KeptPixels / 2)
        << "too few looks to fill it";
    EXPECT_LE(cells->keptDevicePixels(), kit::ListboxCellDelegate::KeptPixels);
}

INSTANTIATE_TEST_SUITE_P(Environments, ListLooks, ::testing::ValuesIn(lookEnvironments()),
                         lookEnvironmentName);
