#include "script/edit/LineEditorVal1.h"

#include "shared/AppContext.h"
#include "shared/FieldEntries.h"
#include "kit/HandlerTable.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/TextField.h"
#include "ui/main_window/WindowPages.h"
#include "script/edit/LineEditorRows.h"
#include "script/edit/LineEditorRules.h"
#include "script/record/Recorder.h"
#include "shared/UserMessage.h"

#include <iterator>
#include <vector>

namespace script::edit {

namespace {

// The byte fields' handlers, most significant first, as Val1Bytes holds them.
constexpr const char* ByteKeyDowns[4] = {"TextField205_KeyDown", "TextField206_KeyDown",
                                         "TextField207_KeyDown", "TextField208_KeyDown"};

// What each row of the width choice does to the byte fields: how many, counted up from bits 7-0,
// it enables (the rest disabled), and whether the disabled ones are cleared. "Width" (a decimal
// row) disables all four and keeps their texts.
struct WidthRow
{
    int enabledFields;
    bool clearOthers;
};
constexpr WidthRow WidthRows[] = {{0, false}, {1, true}, {2, true}, {4, false}};

struct ArrowMember
{
    const char* handler;
    Val1Codec::Step op;
};
constexpr ArrowMember Arrows[] = {
    {"UpDownArrows11_Up", Val1Codec::Step::Increment},
    {"UpDownArrows11_Down", Val1Codec::Step::Decrement},
    {"UpDownArrows10_Up", Val1Codec::Step::Double},
    {"UpDownArrows10_Down", Val1Codec::Step::Halve},
};

struct PointerMember
{
    const char* handler;
    bool over;
};
constexpr PointerMember Pointer[] = {{"PopupMenu77_MouseEnter", true}, {"PopupMenu77_MouseExit", false}};

kit::TextField& byteField(const shared::AppContext& c, int k)
{
    return *c.pages->script.val1Bytes[std::size_t(k)];
}
kit::TextField& decimalField(const shared::AppContext& c)
{
    return *c.pages->script.val1Decimal;
}
kit::PopupMenu& widthChoice(const shared::AppContext& c)
{
    return *c.pages->script.widthChoice;
}
kit::Listbox& scriptList(const shared::AppContext& c)
{
    return *c.pages->script.scriptList;
}

void message(shared::AppContext& c)
{
    shared::showMessage(c, QString::fromUtf8(LineEditorVal1::NumberFault));
}

} // namespace

void LineEditorVal1::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    for (int k = 0; k < 4; ++k)
        table.add(QLatin1String(ByteKeyDowns[k]), [&context, k](kit::Control&, const kit::EventArgs& args) {
            return byteKeyDown(context, k, args.key);
        });
    table.add(QStringLiteral("TextField209_KeyDown"), [&context](kit::Control&, const kit::EventArgs& args) {
        return decimalKeyDown(context, args.key);
    });
    table.add(QStringLiteral("PopupMenu77_Change"), [&context](kit::Control&, const kit::EventArgs&) {
        widthChanged(context);
        return false;
    });
    for (const PointerMember& p : Pointer)
        table.add(QLatin1String(p.handler), [&context, over = p.over](kit::Control&, const kit::EventArgs&) {
            pointerOverWidth(context, over);
            return false;
        });
    for (const ArrowMember& a : Arrows)
        table.add(QLatin1String(a.handler), [&context, op = a.op](kit::Control&, const kit::EventArgs&) {
            arrow(context, op);
            return false;
        });
}

Val1Bytes LineEditorVal1::bytes(const shared::AppContext& c)
{
    Val1Bytes b;
    for (int k = 0; k < 4; ++k)
        b[k] = byteField(c, k).text();
    return b;
}

void LineEditorVal1::showBytes(shared::AppContext& c, const Val1Bytes& b)
{
    for (int k = 0; k < 4; ++k)
        byteField(c, k).setText(b[k]);
}

void LineEditorVal1::recomputeDecimal(shared::AppContext& c)
{
    decimalField(c).setText(Val1Codec::decimalOf(bytes(c)));
}

void LineEditorVal1::writeRow(shared::AppContext& c, int row)
{
    auto& list = scriptList(c);
    list.setCell(row, record::Val1,
                 Val1Codec::rowForm(list.cell(row, record::BitWidth), bytes(c), decimalField(c).text()));
}

void LineEditorVal1::load(shared::AppContext& c, const QString& bitWidth, const QString& val1)
{
    const std::optional<int> choice = Val1Codec::choiceOf(bitWidth);
    if (!choice)
        return;
    if (*choice == 0) {
        // "Width" greys the byte fields out; a decimal row still shows its bytes and lets them be
        // typed, so they are enabled again after the choice's own handling.
        widthChoice(c).setListIndex(0);
        decimalField(c).setText(val1);
        for (int k = 0; k < 4; ++k)
            byteField(c, k).setEnabled(true);
        showBytes(c, Val1Codec::split(Val1Codec::number(val1)));
        return;
    }
    showBytes(c, Val1Codec::hexBytes(bitWidth, val1));
    widthChoice(c).setListIndex(*choice);
    recomputeDecimal(c);
}

bool LineEditorVal1::byteKeyDown(shared::AppContext& c, int field, const QString& key)
{
    if (!LineEditorRules::endsEntry(key))
        return false;
    auto& own = byteField(c, field);
    const Val1Codec::Entry entry = Val1Codec::checkEntry(own.text());
    if (entry.text != own.text())
        own.setText(entry.text);
    const bool accepted = entry.errors == 0;
    if (!accepted) {
        message(c);
        own.refuseEntry();
    }
    recomputeDecimal(c);
    const std::optional<int> row = LineEditorRows::selectedRow(c);
    if (!accepted || !row)
        return false;
    // Only the typed field was checked; a sibling of the row's width may still hold a text rejected
    // earlier, which would put something other than hex bytes into the row.
    const QString bitWidth = scriptList(c).cell(*row, record::BitWidth);
    const Val1Bytes now = bytes(c);
    for (int k = 4 - Val1Codec::coveredFields(bitWidth); k < 4; ++k)
        if (!Val1Codec::isByte(now[k])) {
            message(c);
            own.refuseEntry();
            return false;
        }
    writeRow(c, *row);
    return false;
}

bool LineEditorVal1::decimalKeyDown(shared::AppContext& c, const QString& key)
{
    if (!LineEditorRules::endsEntry(key))
        return false;
    const double v = Val1Codec::number(decimalField(c).text());
    showBytes(c, Val1Codec::split(v));
    if (v > Val1Codec::Largest) {
        message(c);
        decimalField(c).setText(c.m.Prebious_val_str_Val1);
        decimalField(c).refuseEntry();
        return false;
    }
    if (const std::optional<int> row = LineEditorRows::selectedRow(c))
        writeRow(c, *row);
    c.m.Prebious_val_str_Val1 = decimalField(c).text();
    return false;
}

void LineEditorVal1::widthChanged(shared::AppContext& c)
{
    const int index = widthChoice(c).listIndex();
    if (index < 0 || index >= int(std::size(WidthRows)))
        return;
    const WidthRow& w = WidthRows[index];
    for (int k = 0; k < 4; ++k) {
        const bool inside = k >= 4 - w.enabledFields;
        byteField(c, k).setEnabled(inside);
        if (!inside && w.clearOthers)
            byteField(c, k).setText(QStringLiteral("00"));
    }
    decimalField(c).setEnabled(true);
}

void LineEditorVal1::pointerOverWidth(shared::AppContext& c, bool over)
{
    widthChoice(c).setEnabled(!over);
}

void LineEditorVal1::arrow(shared::AppContext& c, Val1Codec::Step op)
{
    // A byte or decimal typed without Return is taken as its Return takes it, into the row too, and
    // the step starts from it. A refusal has shown its message, and nothing is stepped.
    std::vector<kit::TextField*> bytes;
    for (int k = 0; k < 4; ++k)
        bytes.push_back(&byteField(c, k));
    if (!shared::FieldEntries::confirm(c, shared::FieldEntries::lastTyped(decimalField(c), bytes)))
        return;
    const double v = Val1Codec::number(decimalField(c).text());
    const quint32 value = Val1Codec::step(v, op, Val1Codec::widthBits(widthChoice(c).listIndex()));
    showBytes(c, Val1Codec::split(value));
    decimalField(c).setText(QString::number(value));
    if (scriptList(c).listCount() == 0)
        return;
    if (const std::optional<int> row = LineEditorRows::selectedRow(c))
        writeRow(c, *row);
    c.m.Prebious_val_str_Val1 = decimalField(c).text();
}

} // namespace script::edit
