#include "ui/main_window/WindowDesign.h"

#include "kit/FormError.h"
#include "ui/main_window/DesignTables.h"

#include <map>
#include <string>

namespace ui {

namespace {

using namespace design;

using Table = Records (*)(WindowPages&);
constexpr int Rest = -1;

// One step of the build. A take builds the next `count` records of one table in the table's own
// order (Rest: all it has left); a pick builds the named records, wherever the picked tables list
// them.
struct Step
{
    Table table = nullptr;
    int count = 0;
    std::vector<const char*> names = {};
};
Step take(Table table, int count = Rest)
{
    return {table, count};
}
Step pick(std::vector<const char*> names)
{
    return {nullptr, 0, std::move(names)};
}

struct Stretch
{
    kit::Defaults defaults;
    std::vector<Step> steps;
};

// The tables whose records the picks choose from.
constexpr Table pickedTables[] = {
    regsAdrHeading,      scriptListRecords,   scriptMenuRecords,        scriptPlayRecords,
    scriptEngineRecords, tempRegisterRecords, registerOperationRecords,
};

// The window's creation order. The construction ran in chunks of about thirty controls and
// switched between tables inside a chunk, so the steps follow those chunks rather than the pages:
// in the first stretch a line each (the last, of 29, over two lines), in the others a comment or a
// pick each. Every group box still comes before its members and the tab panel before every page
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
    // Timer2 sits between PushButton62 and ProgressBar2.
    {kit::Defaults::Inputs, {
        pick({"Label111", "Label117", "Label83", "Label116", "Label115", "TextField162", "TextField163",
              "TextField164", "TextField165", "TextField166", "TextField167", "TextField168", "TextField77",
              "PopupMenu73", "Label114", "PopupMenu74", "PopupMenu76", "PushButton45", "Label109", "Label49",
              "Label50", "TextField183", "TextField184", "TextField185", "TextField186", "TextField187"}),
        pick({"TextField198", "TextField169", "TextField78", "Label103", "PopupMenu69", "UpDownArrows2",
              "UpDownArrows3", "TextField199", "Label108", "PopupMenu70", "UpDownArrows4", "UpDownArrows5",
              "TextField200", "Label102", "PopupMenu71", "UpDownArrows6", "UpDownArrows7", "TextField201",
              "Label107", "PopupMenu72", "UpDownArrows8", "UpDownArrows9", "TextField202", "Label127",
              "TextField210", "TextField211"}),
        pick({"TextField212", "TextField213", "TextField214", "Listbox5", "PushButton51", "PushButton52",
              "PushButton53", "PushButton54", "PushButton55", "PushButton56", "PushButton57", "PushButton61",
              "PushButton63", "PushButton64", "PushButton65", "PushButton66", "PushButton67", "PushButton71"}),
        pick({"PushButton81", "PushButton58", "PushButton68", "PushButton59", "PushButton69", "PushButton60",
              "PushButton70", "PushButton78", "PushButton80", "PushButton83", "PushButton82", "PushButton26",
              "CheckBox138", "TextField14", "TextField43", "Label73", "TextField220", "PushButton25",
              "PushButton18", "PushButton24", "PushButton32", "PushButton62", "Timer2", "ProgressBar2"}),
        pick({"GroupBox21", "SegmentedControl3", "CheckBox107", "SegmentedControl1", "TextField197",
              "TextField76", "Label64", "PushButton49", "Label67", "GroupBox22", "Label1", "Label44", "Label45",
              "Label104", "Label105", "Label95", "Label65", "Label66", "CheckBox106", "TextField215", "Label75",
              "TextField216", "Label76", "Listbox1", "Label74", "TextField208", "TextField209"}),
        pick({"UpDownArrows11", "UpDownArrows10", "PopupMenu77", "Label72", "TextField207", "TextField206",
              "TextField205", "PopupMenu44", "UpDownArrows1", "Label112", "TextField42", "PopupMenu75",
              "PopupMenu65", "PushButton17", "DisclosureTriangle1", "CheckBox139"}),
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
    std::map<std::string, kit::DesignRecord> pool;
    for (const Table table : pickedTables)
        for (kit::DesignRecord& r : table(pages)) {
            const std::string name = r.name;
            if (!pool.emplace(name, std::move(r)).second)
                throw kit::FormError("design record " + name + " is given twice");
        }

    std::vector<DesignStretch> stretches;
    for (const Stretch& stretch : creationOrder) {
        DesignStretch& out = stretches.emplace_back(DesignStretch{stretch.defaults, {}});
        for (const Step& step : stretch.steps) {
            for (const char* name : step.names) {
                const auto it = pool.find(name);
                if (it == pool.end())
                    throw kit::FormError(std::string("no design record for ") + name);
                out.records.push_back(std::move(it->second));
                pool.erase(it);
            }
            if (!step.table)
                continue;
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
    if (!pool.empty())
        throw kit::FormError("design record " + pool.begin()->first + " has no place in the creation order");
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
