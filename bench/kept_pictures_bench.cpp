// What the kit's kept pictures save (the figures in src/kit/KeptPictures.md): each look painted as
// the framework paints it (argument 0) and by the kit's piece that keeps it (1), in the application's
// style, at a device pixel ratio of 1, once the piece has kept what it keeps.
#include "kit/Builder.h"
#include "kit/DigitStamp.h"
#include "kit/Form.h"
#include "kit/HandlerTable.h"
#include "kit/Listbox.h"
#include "kit/OpaqueProgressBar.h"
#include "kit/TextField.h"
#include "platform/Services.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QStyle>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A form on a canvas shown on the screen, as the main window's.
struct Shown
{
    explicit Shown(const std::vector<kit::DesignRecord>& records)
    {
        canvas.resize(1366, 668);
        kit::Builder(form, handlers).build(records, kit::Defaults::Inputs);
        form.finishBuild();
        canvas.show();
        QCoreApplication::processEvents();
    }
    platform::Services services;
    kit::HandlerTable handlers;
    QWidget canvas;
    kit::Form form{&canvas, services};
};

// A script list as the script area's, of rows alike but for their numbers.
const std::vector<kit::DesignRecord> ScriptList = {{"Listbox1", kit::Kind::Listbox, "", 0, 10, 10, 600, 300,
                                                    "No.\tCommand\tValue",
                                                    "ColumnCount=3 ColumnWidths=\"40,150,100\"", ""}};

kit::Listbox& scriptRows(Shown& shown, int rows)
{
    auto& list = shown.form.get<kit::Listbox>(QStringLiteral("Listbox1"));
    for (int i = 0; i < rows; ++i)
        list.addRow({QString::number(i), QStringLiteral("Execute_IREG_ACCSESS"), QStringLiteral("A5")});
    return list;
}

// A field repainted whole over its background, as at every new text: its panel drawn by the style,
// or copied from the one kept for its look.
void BM_TextFieldPaint(benchmark::State& state)
{
    Shown shown({{"TextField1", kit::Kind::TextField, "", 0, 10, 10, 160, 21, "31F0FF1D", "", ""}});
    QWidget* edit = shown.form.get<kit::TextField>(QStringLiteral("TextField1")).widget();
    if (state.range(0) == 0)
        edit->setStyle(QApplication::style());
    QImage image(edit->size(), QImage::Format_ARGB32_Premultiplied);
    const auto flags = QWidget::RenderFlags(QWidget::DrawWindowBackground);
    for (auto _ : state)
        edit->render(&image, QPoint(), QRegion(), flags);
}
BENCHMARK(BM_TextFieldPaint)->ArgName("kept")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A script list drawn whole, as when it jumps to another part of the script: its cells drawn by the
// framework's delegate, or copied from the looks kept.
void BM_ListCellsPaint(benchmark::State& state)
{
    Shown shown(ScriptList);
    kit::Listbox& list = scriptRows(shown, 100);
    QTableView* view = list.view();
    QStyledItemDelegate plain;
    if (state.range(0) == 0)
        view->setItemDelegate(&plain);
    QWidget* cells = view->viewport();
    QImage image(cells->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        cells->render(&image);
    const int shownCells = 3 * (cells->height() / view->rowHeight(0) + 1);
    state.counters["cells"] = shownCells;
}
BENCHMARK(BM_ListCellsPaint)->ArgName("kept")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What the framework keeps to its views and delegates, to lay a cell out as a list box's view does.
struct OpenView : QTableView
{
    using QTableView::initViewItemOption;
};
struct OpenDelegate : QStyledItemDelegate
{
    using QStyledItemDelegate::initStyleOption;
};

// A number new to a list, as a play's row numbers: its cell drawn by the style, or stamped with
// the digits' glyphs on the cell without its text.
void BM_NewNumberCell(benchmark::State& state)
{
    QStandardItemModel model(1, 1);
    OpenView view;
    view.setModel(&model);
    view.resize(200, 100);
    // As a list box's view: its texts on one line.
    view.setWordWrap(false);
    model.setData(model.index(0, 0), QStringLiteral("0"));
    QStyleOptionViewItem item;
    view.initViewItemOption(&item);
    item.rect = QRect(0, 0, 40, 18);
    OpenDelegate().initStyleOption(&item, model.index(0, 0));
    QStyle* style = view.style();
    // As the list's delegate draws a cell: over the viewport's colour, the row's panel, then the item.
    const auto byStyle = [&](const QStyleOptionViewItem& cell) {
        QPixmap pixels(cell.rect.size());
        pixels.fill(view.viewport()->palette().color(view.viewport()->backgroundRole()));
        QPainter p(&pixels);
        style->drawPrimitive(QStyle::PE_PanelItemViewRow, &cell, &p, &view);
        style->drawControl(QStyle::CE_ItemViewItem, &cell, &p, &view);
        return pixels;
    };
    const auto drawn = [&](const QStyleOptionViewItem& cell) { return byStyle(cell).toImage(); };
    kit::DigitStamp stamp = kit::DigitStamp::fitted(item, &view, drawn);
    if (stamp.stamped(QStringLiteral("1234")).isNull()) {
        state.SkipWithError("no stamp for this look");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        item.text = QString::number(n++ % 10000);
        if (state.range(0) == 0)
            benchmark::DoNotOptimize(byStyle(item));
        else
            benchmark::DoNotOptimize(stamp.stamped(item.text));
    }
}
BENCHMARK(BM_NewNumberCell)->ArgName("stamped")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A list following a play by a page at a time over rows alike but for their numbers: every cell
// drawn again (a widget on the viewport steps the list's scroll aside), or only those that change.
void BM_ListFollowsByAPage(benchmark::State& state)
{
    Shown shown(ScriptList);
    kit::Listbox& list = scriptRows(shown, 20000);
    QWidget* viewport = list.view()->viewport();
    std::unique_ptr<QWidget> rider;
    if (state.range(0) == 0) {
        rider = std::make_unique<QWidget>(viewport);
        rider->hide();
    }
    int row = 0;
    for (auto _ : state) {
        row = (row + 20) % list.listCount();
        list.setListIndex(row);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ListFollowsByAPage)->ArgName("kept")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A progress bar inside a group box showing a new value, as the script area's during a play: the
// framework's bar, whose value draws the box under it again, or the kit's over its picture of the
// box, for values shown before.
void BM_ProgressBarNewValue(benchmark::State& state)
{
    QWidget window;
    window.resize(400, 100);
    QGroupBox box(QStringLiteral("Progress"), &window);
    box.setGeometry(100, 10, 229, 42);
    std::unique_ptr<QProgressBar> bar;
    if (state.range(0) == 0)
        bar = std::make_unique<QProgressBar>(&window);
    else
        bar = std::make_unique<kit::OpaqueProgressBar>(&window);
    bar->setTextVisible(false);
    bar->setGeometry(219, 32, 100, 10);
    window.show();
    QCoreApplication::processEvents();
    int v = 0;
    for (auto _ : state) {
        v = (v + 1) % 101;
        // As the kit shows a value: with the next paint, never through the bar's own repaint.
        bar->setUpdatesEnabled(false);
        bar->setValue(v);
        bar->setUpdatesEnabled(true);
        bar->repaint();
    }
}
BENCHMARK(BM_ProgressBarNewValue)->ArgName("kept")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
