#include "registers/TempRegisters.h"

#include "shared/AppContext.h"
#include "shared/FieldEntries.h"
#include "shared/HandlerBinding.h"
#include "kit/CheckBox.h"
#include "kit/HandlerTable.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "kit/UpDownArrows.h"
#include "registers/HexByteEntry.h"
#include "registers/HexByteField.h"
#include "registers/TempRegisterControls.h"
#include "ui/main_window/WindowPages.h"
#include "registers/TempRegisterTable.h"
#include "script/record/Recorder.h"
#include "shared/UserMessage.h"

namespace registers {

namespace {

const QString ZeroByte = QStringLiteral("00");

// The handlers of one register's controls, as the design binds them.
struct RegisterHandlers
{
    std::array<const char*, 4> byteKeyDown; // [31:24] first
    const char* decimalKeyDown;
    const char* widthChange;           // nullptr: MREG
    std::array<const char*, 4> arrows; // in the order of TempRegisterTable::arrowActions()
};

// TREG0-TREG3, then MREG.
// clang-format off
constexpr RegisterHandlers Handlers[TempRegisterTable::Count] = {
    {{"TextField162_KeyDown", "TextField163_KeyDown", "TextField164_KeyDown", "TextField165_KeyDown"},
     "TextField199_KeyDown", "PopupMenu69_Change",
     {"UpDownArrows2_Up", "UpDownArrows2_Down", "UpDownArrows3_Up", "UpDownArrows3_Down"}},
    {{"TextField166_KeyDown", "TextField167_KeyDown", "TextField168_KeyDown", "TextField77_KeyDown"},
     "TextField200_KeyDown", "PopupMenu70_Change",
     {"UpDownArrows4_Up", "UpDownArrows4_Down", "UpDownArrows5_Up", "UpDownArrows5_Down"}},
    {{"TextField183_KeyDown", "TextField184_KeyDown", "TextField185_KeyDown", "TextField186_KeyDown"},
     "TextField201_KeyDown", "PopupMenu71_Change",
     {"UpDownArrows6_Up", "UpDownArrows6_Down", "UpDownArrows7_Up", "UpDownArrows7_Down"}},
    {{"TextField187_KeyDown", "TextField198_KeyDown", "TextField169_KeyDown", "TextField78_KeyDown"},
     "TextField202_KeyDown", "PopupMenu72_Change",
     {"UpDownArrows8_Up", "UpDownArrows8_Down", "UpDownArrows9_Up", "UpDownArrows9_Down"}},
    {{"TextField210_KeyDown", "TextField211_KeyDown", "TextField212_KeyDown", "TextField213_KeyDown"},
     "TextField214_KeyDown", nullptr, {}},
};
// clang-format on

kit::TextField& byteField(const shared::AppContext& c, const TempRegister& reg, int byte)
{
    return *controlsOf(c, reg).bytes[std::size_t(byte)];
}

kit::TextField& decimalField(const shared::AppContext& c, const TempRegister& reg)
{
    return *controlsOf(c, reg).decimal;
}

void record(shared::AppContext& c, const QString& command, const QString& val1, const QString& group)
{
    script::record::RecordedRow row;
    row.command = command;
    row.val1 = val1;
    row.group = group;
    script::record::Recorder::record(c, row);
}

// What a refused decimal entry puts back: the value the bytes hold within the width, never a text
// remembered from some other action or an empty field.
QString ownValueText(const shared::AppContext& c, const TempRegister& reg, int width)
{
    return QString::number(TempRegisterMath::cut(TempRegisters::byteValue(c, reg), width));
}

void enableArrows(shared::AppContext& c, const TempRegister& reg, bool enabled)
{
    const ui::TempRegisterArea::Register& controls = controlsOf(c, reg);
    controls.shiftArrows->setEnabled(enabled);
    controls.stepArrows->setEnabled(enabled);
}

} // namespace

int TempRegisters::width(const shared::AppContext& c, const TempRegister& reg)
{
    return reg.hasWidth() ? controlsOf(c, reg).width->listIndex() : 3;
}

quint32 TempRegisters::value(const shared::AppContext& c, const TempRegister& reg)
{
    return TempRegisterMath::value(decimalField(c, reg).text(), width(c, reg));
}

quint32 TempRegisters::byteValue(const shared::AppContext& c, const TempRegister& reg)
{
    std::array<QString, 4> texts;
    for (int b = 0; b < 4; ++b)
        texts[std::size_t(b)] = byteField(c, reg, b).text();
    return TempRegisterMath::byteSum(texts);
}

void TempRegisters::writeBytes(shared::AppContext& c, const TempRegister& reg,
                               const std::array<std::optional<QString>, 4>& bytes)
{
    for (int b = 0; b < 4; ++b)
        if (bytes[std::size_t(b)])
            byteField(c, reg, b).setText(*bytes[std::size_t(b)]);
}

std::vector<kit::TextField*> TempRegisters::enteredFields(const shared::AppContext& c,
                                                          const TempRegister& reg)
{
    std::vector<kit::TextField*> bytes;
    for (int b = 0; b < 4; ++b)
        bytes.push_back(&byteField(c, reg, b));
    return shared::FieldEntries::lastTyped(decimalField(c, reg), bytes);
}

QString TempRegisters::decimalAfterEntry(const shared::AppContext& c, const TempRegister& reg)
{
    auto& decimal = decimalField(c, reg);
    const std::vector<kit::TextField*> typed = enteredFields(c, reg);
    if (!shared::FieldEntries::anyTyped(typed))
        return decimal.text();
    const int w = width(c, reg);
    if (typed.front() == &decimal) {
        if (TempRegisterMath::decimalEntry(decimal.text(), w).accepted)
            return decimal.text();
        // As the refusal puts it back: the bytes, which the typing has not touched.
        return ownValueText(c, reg, w);
    }
    std::array<QString, 4> texts;
    for (int b = 0; b < 4; ++b) {
        const kit::TextField& field = byteField(c, reg, b);
        texts[std::size_t(b)] = field.text();
        if (!field.unconfirmed())
            continue;
        const HexByteEntry::Result entry = HexByteEntry::check(field.text());
        // The decimal field still shows the bytes as they were before the typing.
        if (!entry.accepted)
            return decimal.text();
        texts[std::size_t(b)] = entry.text;
    }
    return QString::number(TempRegisterMath::byteSum(texts));
}

void TempRegisters::showByteValue(shared::AppContext& c, const TempRegister& reg)
{
    decimalField(c, reg).setText(QString::number(byteValue(c, reg)));
}

void TempRegisters::refreshBytes(shared::AppContext& c, const TempRegister& reg)
{
    writeBytes(c, reg, TempRegisterMath::byteTexts(value(c, reg), width(c, reg)));
}

QString TempRegisters::applyStep(shared::AppContext& c, const TempRegister& reg, TempRegisterMath::Step op)
{
    const int w = width(c, reg);
    const quint32 v = TempRegisterMath::step(op, decimalField(c, reg).text(), w);
    writeBytes(c, reg, TempRegisterMath::byteTexts(v, w));
    const QString text = QString::number(v);
    decimalField(c, reg).setText(text);
    if (reg.previous)
        c.m.*reg.previous = text;
    return text;
}

bool TempRegisters::byteKeyDown(shared::AppContext& c, const TempRegister& reg, int byte, const QString& key)
{
    // The key is never consumed: Tab still moves the focus on, after a refusal too.
    if (!HexByteEntry::endsEntry(key))
        return false;
    script::record::RecordedRow row;
    row.command = reg.byteCommand(byte);
    row.group = TempRegisterTable::panelGroup();
    HexByteField::keyDown(c, byteField(c, reg, byte), row, key);
    // A refused text stays for correction, yet the decimal field follows the bytes as they stand.
    showByteValue(c, reg);
    return false;
}

bool TempRegisters::decimalKeyDown(shared::AppContext& c, const TempRegister& reg, const QString& key)
{
    if (!HexByteEntry::endsEntry(key))
        return false;
    auto& field = decimalField(c, reg);
    const QString text = field.text();
    const int w = width(c, reg);
    const TempRegisterMath::DecimalEntry entry = TempRegisterMath::decimalEntry(text, w);
    if (!entry.accepted) {
        shared::showMessage(c, HexByteEntry::rejectedMessage());
        field.setText(ownValueText(c, reg, w));
        field.refuseEntry();
        return false;
    }
    // The text stays as typed ("007", "-1", "12.9"): the script row replays exactly that.
    writeBytes(c, reg, entry.bytes);
    if (reg.previous)
        c.m.*reg.previous = text;
    if (script::record::Recorder::isOn(c))
        record(c, reg.command("_decimal_data_set"), text, QLatin1String(reg.decimalGroup));
    script::record::Recorder::tickMark(c);
    return false;
}

void TempRegisters::widthChange(shared::AppContext& c, const TempRegister& reg)
{
    // A text typed without Return is taken first, as its Return takes it under the width it was
    // typed at, and its row recorded before the width's, so that a play narrows the same value. A
    // refusal has shown its message: the width stays as it was, and the refused text for correction.
    auto& popup = *controlsOf(c, reg).width;
    const std::vector<kit::TextField*> typed = enteredFields(c, reg);
    if (shared::FieldEntries::anyTyped(typed)) {
        const int chosen = popup.listIndex();
        popup.setListIndex(popup.previousIndex(), kit::Fire::Never);
        if (!shared::FieldEntries::confirm(c, typed))
            return;
        popup.setListIndex(chosen, kit::Fire::Never);
    }
    applyWidth(c, reg);
}

void TempRegisters::setWidth(shared::AppContext& c, const TempRegister& reg, int index)
{
    auto& popup = *controlsOf(c, reg).width;
    const int before = popup.listIndex();
    popup.setListIndex(index, kit::Fire::Never);
    if (popup.listIndex() != before)
        applyWidth(c, reg);
}

void TempRegisters::applyWidth(shared::AppContext& c, const TempRegister& reg)
{
    const int index = controlsOf(c, reg).width->listIndex();
    enableArrows(c, reg, true);
    if (index >= 0 && index <= 3) {
        // Bytes above the width are cleared and locked; those inside keep their text, so a byte
        // cleared by a narrower width stays "00" when a wider one comes back.
        const int inUse = index == 3 ? 4 : index;
        for (int b = 0; b < 4; ++b) {
            auto& field = byteField(c, reg, b);
            const bool used = b >= 4 - inUse;
            field.setEnabled(used);
            if (!used)
                field.setText(ZeroByte);
        }
        decimalField(c, reg).setEnabled(index != 0);
        if (index == 0) {
            decimalField(c, reg).setText(QStringLiteral("0"));
            enableArrows(c, reg, false);
        }
    }
    showByteValue(c, reg);
    // An index no item has (set by program from an edited script) has no command: nothing is
    // recorded rather than an empty row that play could not dispatch.
    const std::optional<QString> command = reg.widthCommand(index);
    if (command && script::record::Recorder::isOn(c)) {
        record(c, *command, QString::number(index), TempRegisterTable::panelGroup());
        script::record::Recorder::tickMark(c);
    }
}

void TempRegisters::arrow(shared::AppContext& c, const TempRegister& reg, TempRegisterMath::Step op,
                          const QString& command)
{
    // The step starts from a text typed without Return as its Return takes it, its row recorded
    // before the step's: a played step row steps whatever the register then holds. A refusal has
    // shown its message, and nothing is stepped.
    if (!shared::FieldEntries::confirm(c, enteredFields(c, reg)))
        return;
    const QString text = applyStep(c, reg, op);
    if (script::record::Recorder::isOn(c))
        record(c, command, text, TempRegisterTable::panelGroup());
    script::record::Recorder::tickMark(c);
}

void TempRegisters::destinationChange(shared::AppContext& c)
{
    const ui::TempRegisterArea& area = c.pages->tempRegisters;
    const int index = area.destination->listIndex();
    area.source->setEnabled(index != 0);
    // The dash item and indexes no item has name no register: nothing to record.
    const DestinationChoice* choice = TempRegisterTable::destination(index);
    if (choice && script::record::Recorder::isOn(c)) {
        record(c, QLatin1String(choice->command), QLatin1String(choice->val1),
               TempRegisterTable::secondGroup());
        script::record::Recorder::tickMark(c);
    }
}

void TempRegisters::compareModeChange(shared::AppContext& c)
{
    // The title row (and no selection) keeps the last mode chosen and records nothing.
    const CompareMode* mode = TempRegisterTable::compareMode(c.pages->registers.compareMode->listIndex());
    if (mode) {
        c.m.COMP_MODE = QLatin1String(mode->code);
        if (script::record::Recorder::isOn(c))
            record(c, QLatin1String(mode->command), QString(), TempRegisterTable::secondGroup());
    }
    script::record::Recorder::tickMark(c);
}

void TempRegisters::checkAll(shared::AppContext& c)
{
    const auto& page = c.pages->registers;
    if (page.checkAll->enabled() && script::record::Recorder::isOn(c))
        record(c, QLatin1String(CheckAllCommand), QString(), TempRegisterTable::panelGroup());
    script::record::Recorder::tickMark(c);
    // Each box that changes runs its own handler, which records its row and keeps the count.
    for (const ui::RegisterPage::Row& row : page.rows)
        row.select->setValue(true);
}

void TempRegisters::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    for (const TempRegister& reg : TempRegisterTable::registers()) {
        const RegisterHandlers& names = Handlers[std::size_t(reg.index)];
        for (int b = 0; b < 4; ++b)
            table.add(QLatin1String(names.byteKeyDown[std::size_t(b)]),
                      [&context, &reg, b](kit::Control&, const kit::EventArgs& args) {
                          return byteKeyDown(context, reg, b, args.key);
                      });
        table.add(QLatin1String(names.decimalKeyDown),
                  [&context, &reg](kit::Control&, const kit::EventArgs& args) {
                      return decimalKeyDown(context, reg, args.key);
                  });
        if (!reg.hasWidth())
            continue;
        table.add(QLatin1String(names.widthChange), [&context, &reg](kit::Control&, const kit::EventArgs&) {
            widthChange(context, reg);
            return false;
        });
        const auto& arrows = TempRegisterTable::arrowActions();
        for (std::size_t k = 0; k < arrows.size(); ++k)
            table.add(QLatin1String(names.arrows[k]),
                      [&context, &reg, &a = arrows[k]](kit::Control&, const kit::EventArgs&) {
                          arrow(context, reg, a.op, reg.command(a.ending));
                          return false;
                      });
    }
    shared::bindPlain(table, context, "PopupMenu73_Change", &destinationChange);
    shared::bindPlain(table, context, "PopupMenu45_Change", &compareModeChange);
    shared::bindPlain(table, context, "PushButton45_Action", &checkAll);
    shared::bindPlain(table, context, "PushButton71_Action", &clearAll);
}

void TempRegisters::clearAll(shared::AppContext& c)
{
    // Only a popup that changes has its width applied, and records its own row.
    for (int r = 0; r < TempRegisterTable::Tregs; ++r)
        setWidth(c, TempRegisterTable::reg(r), 0);
    for (const TempRegister& reg : TempRegisterTable::registers()) {
        for (int b = 0; b < 4; ++b)
            byteField(c, reg, b).setText(ZeroByte);
        decimalField(c, reg).setText(QStringLiteral("0"));
    }
    for (int r = 0; r < TempRegisterTable::Tregs; ++r)
        enableArrows(c, TempRegisterTable::reg(r), false);
    // The mark stays: the next row counts from the one before the clearing, or a width row's.
    if (script::record::Recorder::isOn(c))
        record(c, TempRegisterTable::clearCommand(), QStringLiteral("0"), TempRegisterTable::panelGroup());
}

} // namespace registers
