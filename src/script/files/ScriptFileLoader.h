#pragma once

#include <QStringList>

#include <optional>

namespace shared {
struct AppContext;
}

namespace script::files {

// "Load Script": merges a script file into the script list after the current row.
class ScriptFileLoader
{
public:
    // PushButton17_Action
    static void loadChosenFile(shared::AppContext& c);

    // The most fields a script line may hold. A row of the list is saved as eleven, and only a comma
    // typed into a cell by hand adds one: no script comes near 255. Every field becomes a column of
    // the whole list, written with every row at each later save, so a line of thousands would make
    // the list and each save that many times wider.
    static constexpr int MaxFields = 255;
    // The first line holding more than MaxFields fields, or -1 when every line fits.
    static int firstOverlongLine(const QStringList& lines);
    // The file's lines for a load, or nothing after telling the user why not: the file cannot be
    // read, or a line of it holds more fields than a script row takes. Nothing has changed then.
    static std::optional<QStringList> readScript(shared::AppContext& c, const QString& path);

    // The load itself, on lines already read: every line becomes a script row inserted after
    // Module1.Selected_Line in file order (where a recorded row would go), its label moved past the
    // labels in use, and the last one becomes the selected line; then the label table is brought up
    // to date, success is told and the script menu is put back to rest. The
    // bar-code loader enters here too. An empty list starts again from its designed width.
    static void insertLines(shared::AppContext& c, const QStringList& lines);

    // The label numbering after a load: the next free label, given the one before the load and the
    // highest label of the file. Pairs keep an even opening number.
    static quint16 offsetAfterLoad(quint16 offset, quint16 highestLabel);
    // The label a loaded row's value becomes once shifted by the offset (16-bit, wrapping).
    static quint16 shiftedLabel(double value, quint16 offset);
};

} // namespace script::files
