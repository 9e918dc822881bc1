#pragma once

#include <QString>

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace script::edit {

// The Break choice ("Break") and the label name field ("Label Name") of the line editor, and the
// label number field ("Label No."), which only shows the row's label.
class LineEditorMarks
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    // PopupMenu44_Change: the Break cell of the selected row follows the popup.
    static void breakChanged(shared::AppContext& c);
    // TextField215_KeyDown: Return or Tab names the selected row and its label. Never consumes the key.
    static bool labelNameKeyDown(shared::AppContext& c, const QString& key);

    static constexpr const char* ValueFault = "入力した値に間違いがあります。再度確認して下さい。";
};

} // namespace script::edit
