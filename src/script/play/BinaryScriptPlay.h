#pragma once

#include <QString>
#include <QStringList>

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace script::replay {

// Binary-script rows: "Binary Push" loads the binary script that the row names into the viewer
// (ScriptArea::binaryCode) and "Ex.Bin." sends its lines one by one, each with the current
// packet number; the receiver pushes Ex.Bin. again after every acknowledged line.
class BinaryScriptPlay
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static void binaryPush(shared::AppContext& context); // PushButton53_Action
    static void sendLine(shared::AppContext& context);   // PushButton24_Action

    // The lines of a binary script file's text, without their line breaks (LF, CR LF or CR); a
    // break at the very end adds no line, and an empty text is one empty line.
    static QStringList lines(const QString& text);
    // A stored line as it goes out now: its third character, the packet number it was first sent
    // with, replaced by `packetDigit`.
    static QString withPacketNumber(const QString& line, const QString& packetDigit);

    // Reads "Bin_Scripts/" + name of the program folder into the viewer, one row per line (column 0
    // the line's index, the line's comma-separated fields after it). False, with the viewer as it
    // was, when the name leaves the folder or the file is missing or cannot be read.
    static bool load(shared::AppContext& context, const QString& name);

    static constexpr const char* RowCommand = "Execute_Binary_script";
};

} // namespace script::replay
