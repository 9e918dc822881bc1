#include "registers/RegisterTransfer.h"

#include "shared/AppContext.h"
#include "shared/FieldEntries.h"
#include "shared/HandlerBinding.h"
#include "kit/CheckBox.h"
#include "kit/PopupMenu.h"
#include "kit/TextField.h"
#include "registers/TempRegisterControls.h"
#include "ui/main_window/WindowPages.h"
#include "registers/RegisterRowTable.h"
#include "registers/RegisterRows.h"
#include "registers/TempRegisterTable.h"
#include "registers/TempRegisters.h"
#include "script/record/Recorder.h"
#include "shared/UserMessage.h"

namespace registers {

namespace {

// A destination or source index 1-4 names TREG0-TREG3; anything else names none.
const TempRegister* treg(int index)
{
    return index >= 1 && index <= 4 ? &TempRegisterTable::reg(index - 1) : nullptr;
}

const ui::TempRegisterArea::Register& controls(const shared::AppContext& c, const TempRegister& reg)
{
    return controlsOf(c, reg);
}

void refuse(shared::AppContext& c)
{
    shared::showMessage(c, TransferRules::widthMismatchMessage());
}

void copy(shared::AppContext& c, const TempRegister& to, const TempRegister* from)
{
    // The value moves as the source holds it ("-1" at 8 bits is 255), refit to the destination's
    // width; without a source the destination refits its own.
    const quint32 value = TempRegisters::value(c, from ? *from : to);
    TempRegisters::writeBytes(c, to, TempRegisterMath::byteTexts(value, TempRegisters::width(c, to)));
    TempRegisters::showByteValue(c, to);
}

void toRows(shared::AppContext& c, const TempRegister* from)
{
    const auto rows = RegisterTransfer::rows(c);
    // The count is the boxes actually ticked: a count label out of step with them would place
    // bytes nowhere or read one row twice.
    const int width = from ? TempRegisters::width(c, *from) : 0;
    if (!from || !TransferRules::widthMatches(width, TransferRules::tickedCount(rows))) {
        refuse(c);
        return;
    }
    QStringList texts;
    for (int b : TransferRules::bytesWithin(width))
        texts << controls(c, *from).bytes[std::size_t(b)]->text();
    const auto placed = TransferRules::place(rows, texts);
    const auto& page = c.pages->registers;
    for (const RegisterRow& row : RegisterRowTable::rows()) {
        const QString& text = placed[std::size_t(row.index)];
        if (text != rows[std::size_t(row.index)].text)
            page.rows[std::size_t(row.index)].value->setText(text);
    }
}

void fromRows(shared::AppContext& c, const TempRegister& to)
{
    const auto rows = RegisterTransfer::rows(c);
    const int width = TempRegisters::width(c, to);
    const int count = TransferRules::tickedCount(rows);
    if (!TransferRules::widthMatches(width, count)) {
        refuse(c);
        return;
    }
    const QStringList texts = TransferRules::gather(rows, count);
    const QList<int> bytes = TransferRules::bytesWithin(width);
    for (int p = 0; p < bytes.size() && p < texts.size(); ++p)
        controls(c, to).bytes[std::size_t(bytes[p])]->setText(texts[p]);
    TempRegisters::showByteValue(c, to);
}

// The fields a transfer reads: the source TREG's (a copy of nothing reads the destination it
// refits), or the ticked rows' values.
std::vector<kit::TextField*> readFields(const shared::AppContext& c, TransferRules::Transfer transfer, int d,
                                        int s)
{
    using Transfer = TransferRules::Transfer;
    const TempRegister* reg = nullptr;
    switch (transfer) {
    case Transfer::Copy:
        reg = treg(s) ? treg(s) : treg(d);
        break;
    case Transfer::ToRows:
        reg = treg(s);
        break;
    case Transfer::FromRows:
        return RegisterRows::tickedValueFields(c);
    case Transfer::None:
        break;
    }
    return reg ? TempRegisters::enteredFields(c, *reg) : std::vector<kit::TextField*>{};
}

} // namespace

std::array<TransferRow, TransferRules::Rows> RegisterTransfer::rows(const shared::AppContext& c)
{
    std::array<TransferRow, TransferRules::Rows> out;
    const auto& page = c.pages->registers;
    for (const RegisterRow& row : RegisterRowTable::rows()) {
        TransferRow& r = out[std::size_t(row.index)];
        r.ticked = page.rows[std::size_t(row.index)].select->value();
        r.text = page.rows[std::size_t(row.index)].value->text();
    }
    return out;
}

void RegisterTransfer::run(shared::AppContext& c, TransferRules::Transfer transfer, int d, int s)
{
    using Transfer = TransferRules::Transfer;
    switch (transfer) {
    case Transfer::Copy:
        if (const TempRegister* to = treg(d))
            copy(c, *to, treg(s));
        break;
    case Transfer::ToRows:
        toRows(c, treg(s));
        break;
    case Transfer::FromRows:
        if (const TempRegister* to = treg(d))
            fromRows(c, *to);
        break;
    case Transfer::None:
        break;
    }
}

void RegisterTransfer::sourceChange(shared::AppContext& c)
{
    const ui::TempRegisterArea& area = c.pages->tempRegisters;
    auto& source = area.source;
    const int d = area.destination->listIndex();
    const int s = source->listIndex();
    const TransferRules::Transfer transfer = TransferRules::dispatch(d, s);
    // A text typed without Return moves as its Return would make it, its row recorded before the
    // choice's, so that a play moves the same. A refusal has shown its message: the choice is not
    // made, and the refused text stays for correction.
    if (!shared::FieldEntries::confirm(c, readFields(c, transfer, d, s))) {
        source->setListIndex(0, kit::Fire::Never);
        return;
    }
    run(c, transfer, d, s);
    // A refused transfer is recorded too: played back with the same widths it refuses again.
    const SourceChoice* choice = TransferRules::source(s);
    if (choice && script::record::Recorder::isOn(c)) {
        script::record::RecordedRow row;
        row.command = QLatin1String(choice->command);
        row.val1 = QLatin1String(choice->val1);
        row.group = TempRegisterTable::secondGroup();
        script::record::Recorder::record(c, row);
        script::record::Recorder::tickMark(c);
    }
    // Back to the heading: when the index really changes this runs the handler again with source
    // 0, and the heading is then a change on the next choice of the same source.
    source->setListIndex(0);
}

void RegisterTransfer::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "PopupMenu74_Change", &sourceChange);
}

} // namespace registers
