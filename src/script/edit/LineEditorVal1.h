#pragma once

#include "script/edit/Val1Codec.h"

#include <QString>

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace script::edit {

// The Val1 editor below the script list: four hex byte fields (ScriptArea::val1Bytes), the decimal
// field (ScriptArea::val1Decimal), the width choice ("Width") and the step and shift arrows. Every
// edit goes into the row Module1.Selected_Line names at that moment, in the form that row's own
// Bit Width cell asks for.
class LineEditorVal1
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    // Shows a row's Val1 by its Bit Width; a width no editor knows leaves the editor as it is.
    static void load(shared::AppContext& c, const QString& bitWidth, const QString& val1);

    // TextField205_KeyDown .. TextField208_KeyDown; `field` 0 is bits 31-24. Never consumes the key.
    static bool byteKeyDown(shared::AppContext& c, int field, const QString& key);
    // TextField209_KeyDown. Never consumes the key.
    static bool decimalKeyDown(shared::AppContext& c, const QString& key);
    // PopupMenu77_Change.
    static void widthChanged(shared::AppContext& c);
    // PopupMenu77_MouseEnter / _MouseExit: the width follows the row, never the mouse.
    static void pointerOverWidth(shared::AppContext& c, bool over);
    // UpDownArrows11_Up/_Down and UpDownArrows10_Up/_Down.
    static void arrow(shared::AppContext& c, Val1Codec::Step op);

    static constexpr const char* NumberFault = "入力した数値に誤りがあります。再度確認して下さい。";

private:
    static Val1Bytes bytes(const shared::AppContext& c);
    static void showBytes(shared::AppContext& c, const Val1Bytes& bytes);
    static void recomputeDecimal(shared::AppContext& c);
    static void writeRow(shared::AppContext& c, int row);
};

} // namespace script::edit
