#include "kit/Builder.h"
#include "kit/Form.h"
#include "kit/HandlerTable.h"
#include "kit/Listbox.h"
#include "platform/Services.h"

#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

constexpr kit::DesignParent OnPage = kit::DesignParent::tabPanel();

// 650 controls in the proportions of the main window, spread over eleven pages.
std::vector<kit::DesignRecord> mixedDesign()
{
    std::vector<kit::DesignRecord> records;
    records.push_back({"TabPanel1", kit::Kind::TabPanel, "", 0, 9, 115, 684, 376,
                       "MCU\nBinary\nREGs\nREGs adr.\nPIO\nSPI / I2C\nAnalog\nPWM / Motor\nLCD\n      \nFirm.", "",
                       "Change"});
    const kit::Kind kinds[] = {kit::Kind::TextField, kit::Kind::TextField, kit::Kind::Label, kit::Kind::Label,
                               kit::Kind::PushButton, kit::Kind::CheckBox, kit::Kind::PopupMenu,
                               kit::Kind::RadioButton, kit::Kind::UpDownArrows, kit::Kind::GroupBox};
    for (int i = 1; records.size() < 650; ++i) {
        const kit::Kind k = kinds[i % 10];
        const std::string text = k == kit::Kind::PopupMenu ? "0\n1\n2\n3\n4\n5\n6\n7" : "x" + std::to_string(i);
        records.push_back({"C" + std::to_string(i), k, OnPage, 1 + i % 11, 20 + (i * 7) % 600,
                           140 + (i * 13) % 300, 60, 20, text, "", ""});
    }
    return records;
}

void BM_BuildForm650(benchmark::State& state)
{
    const auto design = mixedDesign();
    platform::Services services;
    kit::HandlerTable handlers;
    for (auto _ : state) {
        QWidget canvas;
        kit::Form form(&canvas, services);
        kit::Builder(form, handlers).build(design, kit::Defaults::Inputs);
        form.finishBuild();
        benchmark::DoNotOptimize(form.count());
    }
}
BENCHMARK(BM_BuildForm650)->Unit(benchmark::kMillisecond);

void BM_LabelTable16384x200(benchmark::State& state)
{
    platform::Services services;
    kit::HandlerTable handlers;
    QWidget canvas;
    kit::Form form(&canvas, services);
    kit::Builder(form, handlers)
        .build({{"Listbox5", kit::Kind::Listbox, "", 0, 0, 0, 300, 200, "", "ColumnCount=200", ""}},
               kit::Defaults::Inputs);
    auto& list = form.get<kit::Listbox>(QStringLiteral("Listbox5"));
    for (auto _ : state) {
        list.deleteAllRows();
        list.addEmptyRows(16384);
        benchmark::DoNotOptimize(list.listCount());
    }
}
BENCHMARK(BM_LabelTable16384x200)->Unit(benchmark::kMillisecond);

} // namespace

#include "support/FakeServices.h"
#include "ui/main_window/MainWindow.h"

namespace {

// The whole main window: 642 objects of all three design stretches.
void BM_MainWindowBuild(benchmark::State& state)
{
    testsupport::FakeServices fakes;
    const platform::Services services = fakes.services();
    kit::HandlerTable handlers;
    for (auto _ : state) {
        ui::MainWindow window(services, handlers);
        benchmark::DoNotOptimize(window.form().count());
    }
}
BENCHMARK(BM_MainWindowBuild)->Unit(benchmark::kMillisecond);

} // namespace
