#pragma once

#include "shared/Module1.h"
#include "script/interpreter/InterpreterCore.h"
#include "script/interpreter/InterpreterPanels.h"
#include "script/interpreter/InterpreterTable.h"
#include "script/record/Recorder.h"

#include <QStringList>

#include <map>
#include <utility>

namespace testsupport {

// A table of text cells held in memory: a script list or a label table without a window.
class MemoryTable : public script::interpreter::InterpreterTable
{
public:
    explicit MemoryTable(int rows = 0) : rows_(rows) {}

    int rowCount() const override { return rows_; }
    QString cell(int row, int column) const override
    {
        const auto it = cells_.find({row, column});
        return it == cells_.end() ? QString() : it->second;
    }
    void setCell(int row, int column, const QString& text) override
    {
        // A write outside the table is a fault of the interpreter: it shows as a cell the test sees.
        if (row < 0 || row >= rows_)
            ++writesOutside;
        cells_[{row, column}] = text;
    }
    void addRow() { ++rows_; }

    int writesOutside = 0;

private:
    int rows_;
    std::map<std::pair<int, int>, QString> cells_;
};

// A script list built row by row: command, label and the cells a test cares about.
class ScriptTable : public MemoryTable
{
public:
    int add(const QString& command, const QString& label = QString(), const QString& val1 = QString(),
            const QString& bitWidth = QString())
    {
        const int row = rowCount();
        addRow();
        setCell(row, script::record::Command, command);
        setCell(row, script::record::Val1, val1);
        setCell(row, script::record::LabelNo, label);
        setCell(row, script::record::ComGrNo, QStringLiteral("PLAY_panel_and_Push_0"));
        setCell(row, script::record::BitWidth, bitWidth);
        return row;
    }
};

// The label table as start-up makes it: 16,384 empty rows.
inline MemoryTable labelTable() { return MemoryTable(16384); }

// Panels that remember what was done to them and answer with what the test set.
class FakePanels : public script::interpreter::InterpreterPanels
{
public:
    script::interpreter::RegisterSnapshot snapshot() override { return snap; }
    void enableInherit(bool enabled) override { inheritEnabled = enabled; }
    void enableExecutor() override { ++executorEnabled; }
    void showFailRaised(quint32 count) override
    {
        failShown = count;
        red = true;
    }
    void showFailCleared() override
    {
        failShown = 0;
        red = false;
        cleared = true;
    }
    void showFailCount(quint32 count) override { failShown = count; }
    QString byteField(int reg, int byte) override { return bytes[std::size_t(reg)][std::size_t(byte)]; }
    void message(const QString& text) override { messages << text; }
    script::interpreter::AddressMap addressMap() override { return map; }
    void resetRegisters(const script::interpreter::RegisterReset& r) override
    {
        reset = r;
        ++resets;
    }
    void restoreAddressMap(const script::interpreter::AddressMap& m) override
    {
        restoredMap = m;
        ++restores;
    }
    void showSelectedCount(const QString& text) override { selectedCount = text; }
    void refreshCaptions() override { ++captionRefreshes; }
    void setWidths(const std::array<int, 4>& w) override { widths = w; }
    void showValues(const std::array<quint32, script::interpreter::RegisterSnapshot::Registers>& v) override
    {
        values = v;
        ++valuesShown;
    }

    script::interpreter::RegisterSnapshot snap;
    std::array<std::array<QString, 4>, 5> bytes;
    script::interpreter::AddressMap map;

    bool inheritEnabled = false;
    int executorEnabled = 0;
    quint32 failShown = 0xDEADBEEF;
    bool red = false;
    bool cleared = false;
    QStringList messages;
    script::interpreter::RegisterReset reset;
    int resets = 0;
    script::interpreter::AddressMap restoredMap;
    int restores = 0;
    QString selectedCount;
    int captionRefreshes = 0;
    std::array<int, 4> widths{-9, -9, -9, -9};
    std::array<quint32, script::interpreter::RegisterSnapshot::Registers> values{};
    int valuesShown = 0;
};

// The interpreter on memory tables and fake panels, with Module1 as the executor leaves it for a
// script-language row of a play in play-all mode.
struct CoreRig
{
    CoreRig()
    {
        m.SET_PON = 1;
        m.EXECUTION_ENABLE = 1;
        m.Auto_Play_Mode = 3;
    }

    // Runs the row `row` once and returns the row to run next.
    int run(int row)
    {
        m.EXECUTING_LIST_LINE = row;
        script::interpreter::InterpreterCore(m, rows, labels, panels).run();
        return m.EXECUTING_LIST_LINE;
    }
    // The label table row of a label: where relabelling puts the label's script row.
    void label(int label, int row) { labels.setCell(label, script::interpreter::InterpreterCore::LabelRowColumn, QString::number(row)); }

    shared::Module1 m;
    ScriptTable rows;
    MemoryTable labels = labelTable();
    FakePanels panels;
};

} // namespace testsupport
