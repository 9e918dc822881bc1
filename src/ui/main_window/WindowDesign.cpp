#include "ui/main_window/WindowDesign.h"

#include "kit/FormError.h"
#include "ui/main_window/DesignTables.h"

#include <map>

namespace ui {

namespace {

using namespace design;

using Table = Records (*)(WindowPages&);
constexpr int Rest = -1;

// One step of the build: the next `count` records of one table, in the table's own order (Rest:
// all it has left).
struct Step
{
    Table table = nullptr;
    int count = Rest;
};
Step take(Table table, int count = Rest)
{
    return {table, count};
}

struct Stretch
{
    kit::Defaults defaults;
    std::vector<Step> steps;
};

// The window's creation order. The construction ran in chunks of about thirty controls and
// switched between tables inside a chunk, so the steps follow those chunks rather than the pages:
// in the first stretch a line each (the last, of 29, over two lines), in the others a comment
// each. Every group box still comes before its members and the tab panel before every page
// control.
// clang-format off
const Stretch creationOrder[] = {
    {kit::Defaults::Readouts, {
        take(packetAreaDesign, 23), take(pwmMotorPageDesign, 7),
        take(pwmMotorPageDesign, 12), take(analogPageDesign, 15), take(pwmMotorPageDesign, 1), take(analogPageDesign, 2),
        take(mcuPageDesign, 22), take(analogPageDesign, 1), take(regsPageDesign, 7),
        take(regsPageDesign, 30),
        take(regsPageDesign, 30),
        take(mcuPageDesign, 1), take(pioPageDesign, 29),
        take(pioPageDesign, 26), take(regsPageDesign, 1), take(regsAdrPageDesign, 3),
        take(regsAdrPageDesign, 30),
        take(regsAdrPageDesign, 30),
        take(regsAdrPageDesign, 4), take(binaryPageDesign, 7), take(pioPageDesign, 2), take(mcuPageDesign, 3),
        take(pwmMotorPageDesign, 4), take(pioPageDesign, 9),
    }},
    {kit::Defaults::Inputs, {
        // Interrupt boxes, then the first LCD cells.
        take(pioInterruptBoxes), take(lcdGridCells, 15),
        // LCD cells, with the Go home button and type popup made in the middle of row 0.
        take(lcdGridCells, 5), take(lcdHomeAndType), take(lcdGridCells, 23),
        // More LCD cells.
        take(lcdGridCells, 30),
        // Last LCD cells, the cursor pad, the MCU slave functions, the SPI transfer box.
        take(lcdGridCells, 7), take(lcdPadAndCharList), take(pwmFunctionGroup), take(mcuSlaveFunctions),
        take(lcdCursorSetting), take(mcuPinMapButton), take(spiTransferGroup),
        // SPI legends and address labels, LCD read-outs, LCD number labels.
        take(spiTransferLegends), take(lcdReadoutsAndSetCursor), take(lcdGridLabels), take(pwmDutyUnit),
        // PWM duty and distance, analog divider, SPI modes and data bytes, Set Int.
        take(pwmDutyAndDistance), take(analogDivider), take(spiModeAndCount), take(pioSetInterrupt),
        // Start/stop mode, SPI clock, settling times.
        take(pwmStartStopMode), take(spiClockGroup), take(pioSettlingPopups),
        // First SPI data byte, the MCU role frame.
        take(spiFirstDataByte), take(mcuTargetFrame),
        // Tab-change recording switch, maker label, Firm. page and converted codes.
        take(mcuTabScriptSwitch), take(mcuMakerLabel), take(firmwarePage, 8), take(binaryConvertedCodes),
        take(firmwarePage, 1),
        // PWM Set !, the SPI function box, the bar-code reader.
        take(pwmSetDuty), take(spiFunctionGroup), take(mcuBarCodeReader),
    }},
    {kit::Defaults::Inputs, {
        // The REGs adr. heading, then the temporary registers with the register operations made
        // among them.
        take(regsAdrHeading), take(tempRegisterRecords, 12), take(registerOperationRecords, 8),
        take(tempRegisterRecords, 34),
        // The label table, the first replay buttons, "CLR TREGs".
        take(scriptEngineRecords, 1), take(scriptReplayButtons, 13), take(tempRegisterRecords),
        // The other replay buttons, the REGs shortcuts and row 0x05's value, the Ticks editor, the
        // engine buttons; the step timer comes between the last replay button and the progress bar.
        take(scriptReplayButtons, 9), take(registerOperationRecords), take(scriptListRecords, 2),
        take(scriptEngineRecords, 5), take(scriptReplayButtons), take(scriptEngineRecords),
        // The progress bar, Script Rec., Progress, the packet numbers, the captions over the frame.
        take(scriptPlayRecords, 20),
        // The script list and the line editor beneath it, the menus, the triangle, "Inherit Values".
        take(scriptListRecords), take(scriptMenuRecords), take(scriptPlayRecords),
    }},
};
// clang-format on

// Each table's records and how many of them the steps have built so far.
struct Source
{
    Records records;
    std::size_t next = 0;
};

std::vector<DesignStretch> build(WindowPages& pages)
{
    std::map<Table, Source> taken;
    std::vector<DesignStretch> stretches;
    for (const Stretch& stretch : creationOrder) {
        DesignStretch& out = stretches.emplace_back(DesignStretch{stretch.defaults, {}});
        for (const Step& step : stretch.steps) {
            auto [at, fresh] = taken.try_emplace(step.table);
            Source& source = at->second;
            if (fresh)
                source.records = step.table(pages);
            const std::size_t count =
                step.count == Rest ? source.records.size() - source.next : std::size_t(step.count);
            if (source.next + count > source.records.size())
                throw kit::FormError("a step takes more records than its table has left");
            for (std::size_t i = 0; i < count; ++i)
                out.records.push_back(std::move(source.records[source.next++]));
        }
    }
    for (const auto& [table, source] : taken)
        if (source.next != source.records.size())
            throw kit::FormError("design record " + source.records[source.next].name +
                                 " has no place in the creation order");
    return stretches;
}

} // namespace

std::vector<DesignStretch> windowDesign(WindowPages& pages)
{
    return build(pages);
}

const std::vector<DesignStretch>& windowDesign()
{
    // Its rows fill pages of their own, which no window holds.
    static WindowPages unheld;
    static const std::vector<DesignStretch> stretches = build(unheld);
    return stretches;
}

const std::vector<kit::DesignRecord>& packetAreaAndPagesDesign()
{
    return windowDesign()[0].records;
}

const std::vector<kit::DesignRecord>& pagePanelsDesign()
{
    return windowDesign()[1].records;
}

const std::vector<kit::DesignRecord>& scriptAreaDesign()
{
    return windowDesign()[2].records;
}

const std::vector<kit::DesignRecord>& panelsAndScriptAreaDesign()
{
    static const std::vector<kit::DesignRecord> records = [] {
        std::vector<kit::DesignRecord> all = pagePanelsDesign();
        all.insert(all.end(), scriptAreaDesign().begin(), scriptAreaDesign().end());
        return all;
    }();
    return records;
}

QStringList designBoundHandlers()
{
    QStringList names;
    for (const DesignStretch& stretch : windowDesign())
        for (const kit::DesignRecord& r : stretch.records)
            for (const QString& e : QString::fromStdString(r.events).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                names << QString::fromStdString(r.name) + QLatin1Char('_') + e;
    return names;
}

} // namespace ui
