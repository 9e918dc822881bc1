#pragma once

#include <QStringList>

namespace shared {
struct AppContext;
}

namespace script::files {

// "Load Script" (PushButton17): merges a script file into the script list after the current row.
class ScriptFileLoader
{
public:
    // PushButton17_Action
    static void loadChosenFile(shared::AppContext& c);

    // The load itself, on lines already read: every line becomes a script row inserted after
    // Module1.Selected_Line in file order, its label moved past the labels in use; then the label
    // table is brought up to date, success is told and the script menu is put back to rest. The
    // bar-code loader enters here too.
    static void insertLines(shared::AppContext& c, const QStringList& lines);

    // The label numbering after a load: the next free label, given the one before the load and the
    // highest label of the file. Pairs keep an even opening number.
    static quint16 offsetAfterLoad(quint16 offset, quint16 highestLabel);
    // The label a loaded row's value becomes once shifted by the offset (16-bit, wrapping).
    static quint16 shiftedLabel(double value, quint16 offset);
};

} // namespace script::files
