#include "registers/RegisterOperations.h"

#include "shared/AppContext.h"
#include "shared/FieldEntries.h"
#include "shared/HandlerBinding.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/TextField.h"
#include "registers/TempRegisterControls.h"
#include "ui/main_window/WindowPages.h"
#include "registers/TempRegisterTable.h"
#include "registers/TempRegisters.h"
#include "script/record/Recorder.h"

namespace registers {

namespace {

kit::TextField& decimalField(const shared::AppContext& c, const TempRegister& reg)
{
    return *controlsOf(c, reg).decimal;
}

bool readsMask(Operation::Kind kind)
{
    return kind == Operation::Kind::And || kind == Operation::Kind::Or || kind == Operation::Kind::Xor;
}

// The row an operation's result belongs to: the row just recorded, else the row a running play
// stands on. A manual choice outside a play has no row of its own, so it writes none.
int resultRow(const shared::AppContext& c, int recorded)
{
    if (recorded >= 0)
        return recorded;
    const int row = c.m.EXECUTING_LIST_LINE;
    if (c.m.SET_PON == 1 && row >= 0 && row < c.pages->script.scriptList->listCount())
        return row;
    return -1;
}

void perform(shared::AppContext& c, const Operation& op)
{
    const std::array<quint32, 4> values = RegisterOperations::operands(c);
    const TempRegister& mreg = TempRegisterTable::reg(TempRegisterTable::Mreg);
    // The mask is read as the operation runs, typed-but-unconfirmed text included.
    const quint32 mask = readsMask(op.kind) ? TempRegisters::value(c, mreg) : 0u;
    const std::optional<quint32> result = OperationTable::compute(op, values, mask);
    if (!result)
        return;
    const TempRegister& to = TempRegisterTable::reg(op.destination);
    // The whole 32-bit result, never cut to the width: the bytes show what the width holds.
    decimalField(c, to).setText(QString::number(*result));
    if (op.destination == TempRegisterTable::Mreg)
        TempRegisters::writeBytes(c, mreg, TempRegisterMath::byteTexts(0, 3));

    int recorded = -1;
    if (script::record::Recorder::isOn(c)) {
        script::record::RecordedRow row;
        row.command = op.command;
        row.val1 = QString::number(op.index);
        row.group = TempRegisterTable::secondGroup();
        recorded = script::record::Recorder::record(c, row);
        script::record::Recorder::tickMark(c);
    }
    const int target = resultRow(c, recorded);
    if (target >= 0)
        c.pages->script.scriptList->setCell(target, script::record::Rdat,
                                            QString::number(TempRegisters::value(c, to), 16).toUpper());
}

// The fields a firing reads: every TREG's, whose decimal the refresh brings the bytes in step
// with, and MREG's for an operation that masks.
std::vector<kit::TextField*> readFields(const shared::AppContext& c, const Operation* op)
{
    std::vector<kit::TextField*> fields;
    for (int r = 0; r < TempRegisterTable::Count; ++r) {
        if (r == TempRegisterTable::Mreg && !(op && readsMask(op->kind)))
            continue;
        for (kit::TextField* field : TempRegisters::enteredFields(c, TempRegisterTable::reg(r)))
            fields.push_back(field);
    }
    return fields;
}

} // namespace

std::array<quint32, 4> RegisterOperations::operands(const shared::AppContext& c)
{
    std::array<quint32, 4> out{};
    for (int r = 0; r < TempRegisterTable::Tregs; ++r)
        out[std::size_t(r)] = TempRegisters::value(c, TempRegisterTable::reg(r));
    return out;
}

void RegisterOperations::refreshAll(shared::AppContext& c)
{
    for (int r = 0; r < TempRegisterTable::Tregs; ++r) {
        const TempRegister& reg = TempRegisterTable::reg(r);
        TempRegisters::refreshBytes(c, reg);
        c.m.*reg.previous = decimalField(c, reg).text();
    }
}

void RegisterOperations::operationChange(shared::AppContext& c)
{
    auto& menu = *c.pages->tempRegisters.operation;
    const Operation* op = OperationTable::find(menu.listIndex());
    // A text typed without Return counts as its Return would make it, its row recorded before the
    // operation's, so that a play computes the same. A refusal has shown its message: nothing is
    // computed, and the refused text stays for correction.
    if (!shared::FieldEntries::confirm(c, readFields(c, op))) {
        menu.setListIndex(0, kit::Fire::Never);
        return;
    }
    if (op)
        perform(c, *op);
    refreshAll(c);
    // Back to the heading, so a replay of the same operation is a change again; the nested run
    // this causes only refreshes.
    menu.setListIndex(0);
}

void RegisterOperations::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "PopupMenu76_Change", &operationChange);
}

} // namespace registers
