#pragma once

#include <QString>

#include <optional>

namespace script::edit {

// What the line editor decides from cell texts alone. Cell texts compare without regard to case.
class LineEditorRules
{
public:
    // Return or Tab: the keys that end an entry.
    static bool endsEntry(const QString& key);

    // "Start_of_script" or "End_of_script": the rows that carry the inherit mark.
    static bool framesScript(const QString& command);
    static bool runsBinaryScript(const QString& command);

    // A row number or label number held in a cell: its leading number, whole part.
    static int whole(const QString& cell);

    // Break popup row for a Break cell ("OFF" 1, "ON" 2), none for any other text; and the word
    // a popup row writes back ("Break" and "OFF" write "OFF").
    static std::optional<int> breakChoice(const QString& breakCell);
    static std::optional<QString> breakWord(int popupRow);

    // A double-click on this row jumps to the other row of its pair: a While or closing row of the
    // script language (codes 76-96), or either end of a script.
    static bool jumpsToPartner(const QString& command, const QString& val1, const QString& group);
    // The other label of a pair: an even opening label and the odd closing one after it.
    static int partnerLabel(int label);

    // Where a row arrow takes the selected row in a list of `count` rows (up: delta -1, down: +1);
    // none at either end. A selected row left past the end by removed rows steps up to the last one.
    static std::optional<int> stepTarget(int selected, int count, int delta);

    // A label name the script file can carry: the file separates cells with commas.
    static bool acceptsLabelName(const QString& name);
};

} // namespace script::edit
