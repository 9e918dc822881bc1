#include "registers/RegisterRows.h"

#include "shared/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/HandlerTable.h"
#include "kit/KeyText.h"
#include "kit/Label.h"
#include "kit/TextField.h"
#include "registers/AwaitedRegisterRead.h"
#include "registers/HexByteField.h"
#include "ui/main_window/WindowPages.h"
#include "registers/RegisterRowTable.h"
#include "registers/SelectionCount.h"
#include "script/record/Recorder.h"

namespace registers {

namespace {

// Both families record into the group whose replay restores the panel without sending.
const QString Group = QStringLiteral("REG_panel_and_Push_2");

} // namespace

QString RegisterRows::command(const RegisterRow& row, const char* action)
{
    return QStringLiteral("IREG_") + row.hex() + QLatin1Char('_') + QLatin1String(action);
}

bool RegisterRows::valueKeyDown(shared::AppContext& c, const RegisterRow& row, const QString& key)
{
    // A ticked row's value is what a read awaiting its reply writes or compares: a key that would
    // change it is swallowed, and an entry ended in it is refused, the field left as the key found
    // it. Put back before the message, which may let the reply in: a value it copies then stands.
    if (kit::editsText(key) && AwaitedRegisterRead::holds(c)) {
        const bool entry = kit::TextField::endsEntry(key);
        if (entry)
            c.pages->registers.rows[std::size_t(row.index)].value->refuseKey();
        AwaitedRegisterRead::tell(c);
        return !entry;
    }
    script::record::RecordedRow recorded;
    recorded.command = command(row, "data_set");
    recorded.group = Group;
    return HexByteField::keyDown(c, *c.pages->registers.rows[std::size_t(row.index)].value, recorded, key);
}

std::vector<kit::TextField*> RegisterRows::tickedValueFields(const shared::AppContext& c)
{
    std::vector<kit::TextField*> values;
    for (const ui::RegisterPage::Row& row : c.pages->registers.rows)
        if (row.select->value())
            values.push_back(row.value);
    return values;
}

void RegisterRows::selectBoxAction(shared::AppContext& c, const RegisterRow& row)
{
    const auto& page = c.pages->registers;
    const auto& box = *page.rows[std::size_t(row.index)].select;
    const bool ticked = box.value();
    if (box.enabled() && script::record::Recorder::isOn(c)) {
        script::record::RecordedRow recorded;
        recorded.command = command(row, ticked ? "access_on" : "access_off");
        recorded.group = Group;
        script::record::Recorder::record(c, recorded);
    }
    // Every run restarts the interval the next recorded row measures, recorded or not.
    script::record::Recorder::tickMark(c);
    page.rows[std::size_t(row.index)].value->setEnabled(ticked);
    SelectionCount::step(ticked, c.m.*row.selected, c.m.IREG_CHECK_COUNT);
    page.selectedCount->setText(QString::number(c.m.IREG_CHECK_COUNT));
}

void RegisterRows::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    // One handler per row for each family, under the name the row carries.
    for (const RegisterRow& row : RegisterRowTable::rows()) {
        table.add(QLatin1String(row.valueKeyDown),
                  [&context, &row](kit::Control&, const kit::EventArgs& args) {
                      return valueKeyDown(context, row, args.key);
                  });
        table.add(QLatin1String(row.selectAction), [&context, &row](kit::Control&, const kit::EventArgs&) {
            selectBoxAction(context, row);
            return false;
        });
    }
}

} // namespace registers
