#pragma once

#include <QString>

namespace shared {
struct AppContext;
}
namespace kit {
class Listbox;
}

namespace script::files {

// The binary-script list of the Binary tab ("Binary List"), read from "Bin_Scripts/Tindral.scp",
// and the viewer of the binary script chosen last (ScriptArea::binaryCode).
class BinaryScriptList
{
public:
    // PushButton27_Action "Load Bin.List"
    static void loadList(shared::AppContext& c);
    // PushButton20_Action "Save Bin.List"
    static void saveList(shared::AppContext& c);
    // PushButton29_Action "Add Bin.Code"
    static void addCode(shared::AppContext& c);
    // Listbox2_CellClick: notes the row and shows its binary script. During a play the viewer
    // holds the lines a binary row sends: the click is refused, and true keeps the row unselected.
    static bool clickRow(shared::AppContext& c, int row);
    // A key that would move the list's highlight is refused during a play as a click is, the
    // viewer holding the lines of the script the row plays.
    static void guard(shared::AppContext& c);

    // Loads the binary script "Bin_Scripts/" + name into the viewer, telling the user when there is
    // no such file. The viewer keeps its rows unless the file was loaded, which the result tells.
    static bool showBinaryScript(shared::AppContext& c, const QString& name);

    // File-to-list loading: the list's rows replaced by the file's lines, each prefixed with its
    // index as column 0 and split at commas; columns are added to fit, never taken away. The list
    // is left as it was when the file cannot be read (the user is told).
    static bool fillList(shared::AppContext& c, kit::Listbox& list, const QString& path);
    // Row k holds k and the line's comma-separated fields; the list widens to the longest line.
    static void fillRows(kit::Listbox& list, const QStringList& lines);

    // Whether a name can stand for a file of "Bin_Scripts/": a plain file name, nothing that
    // climbs out of the folder or splits the list file's line.
    static bool isUsableName(const QString& name);
};

} // namespace script::files
