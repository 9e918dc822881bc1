#include "KitFixture.h"
#include "support/ApplicationStyle.h"

#include "kit/Listbox.h"
#include "kit/TextField.h"

#include <QCoreApplication>
#include <QImage>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTableView>

using kit::Kind;

// A desktop theme sets another application style while the program runs. The text fields and the
// lists' scroll bars draw through styles of the kit's own, and the lists' cells from pictures they
// keep; they must then draw as the new style draws them, the first time, after the style changed
// back, and in a style the program made itself.
class StyleSetWhileRunning : public KitFixture
{
};

TEST_F(StyleSetWhileRunning, TextFieldsListsAndScrollBarsDrawInTheNewStyle)
{
    build({
        {"TextField1", Kind::TextField, "", 0, 10, 10, 160, 21, "31F0FF1D", "", ""},
        {"Listbox1", Kind::Listbox, "", 0, 300, 10, 300, 200, "No.\tCommand", "ColumnCount=2", ""},
    });
    auto& list = form->get<kit::Listbox>("Listbox1");
    for (int i = 0; i < 100; ++i)
        list.addRow(QStringList{QString::number(i), QStringLiteral("Execute_IREG_ACCSESS")});
    canvas->show();
    QCoreApplication::processEvents();
    QWidget* edit = form->get<kit::TextField>("TextField1").widget();
    QWidget* bar = list.view()->verticalScrollBar();
    QTableView* view = list.view();
    QStyledItemDelegate plain;
    const auto cellsAsTheStyleDrawsThem = [&](const QString& what) {
        const QImage drawn = view->viewport()->grab().toImage();
        QAbstractItemDelegate* own = view->itemDelegate();
        view->setItemDelegate(&plain);
        const QImage expected = view->viewport()->grab().toImage();
        view->setItemDelegate(own);
        EXPECT_EQ(drawn, expected) << what.toStdString();
    };
    const auto asTheApplicationsStyleDrawsIt = [](QWidget* w, const QString& what) {
        const QImage drawn = w->grab().toImage();
        QStyle* own = w->style();
        w->setStyle(QApplication::style());
        const QImage expected = w->grab().toImage();
        w->setStyle(own);
        EXPECT_EQ(drawn, expected) << what.toStdString();
    };
    ApplicationStyle style;
    const QString first = QApplication::style()->name();
    const QString other = ApplicationStyle::other();
    ASSERT_FALSE(other.isEmpty()) << "one style only";
    for (const QString& name : {other, first}) {
        ApplicationStyle::set(name);
        QCoreApplication::processEvents();
        asTheApplicationsStyleDrawsIt(edit, "the text field in " + name);
        asTheApplicationsStyleDrawsIt(bar, "the scroll bar in " + name);
        cellsAsTheStyleDrawsThem("the cells in " + name);
    }
    // A style of the program's own has no name a style can be made from.
    QApplication::setStyle(new QProxyStyle(QStyleFactory::create(other)));
    QCoreApplication::processEvents();
    asTheApplicationsStyleDrawsIt(edit, "the text field in a style of the program's own");
    asTheApplicationsStyleDrawsIt(bar, "the scroll bar in a style of the program's own");
}

// The cells kept were drawn by the list's style; a list given another keeps none of them, even one
// that lays its cells out and colours them as the first did.
TEST_F(StyleSetWhileRunning, AListGivenAnotherStyleDrawsItsCellsInIt)
{
    build({{"Listbox1", Kind::Listbox, "", 0, 300, 10, 300, 200, "No.\tCommand", "ColumnCount=2", ""}});
    auto& list = form->get<kit::Listbox>("Listbox1");
    for (int i = 0; i < 100; ++i)
        list.addRow(QStringList{QString::number(i), QStringLiteral("Execute_IREG_ACCSESS")});
    list.setListIndex(3);
    canvas->show();
    QCoreApplication::processEvents();
    // The application's style, with a mark in the corner of every cell.
    struct MarkedCells : QProxyStyle
    {
        MarkedCells() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
        void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                         const QWidget* widget) const override
        {
            QProxyStyle::drawControl(element, option, painter, widget);
            if (element == CE_ItemViewItem)
                painter->fillRect(QRect(option->rect.topLeft(), QSize(3, 3)), Qt::red);
        }
    } marked;
    QTableView* view = list.view();
    view->setStyle(&marked);
    QCoreApplication::processEvents();
    const QImage drawn = view->viewport()->grab().toImage();
    QStyledItemDelegate plain;
    QAbstractItemDelegate* own = view->itemDelegate();
    view->setItemDelegate(&plain);
    const QImage expected = view->viewport()->grab().toImage();
    view->setItemDelegate(own);
    EXPECT_EQ(drawn, expected);
    view->setStyle(nullptr);
}
