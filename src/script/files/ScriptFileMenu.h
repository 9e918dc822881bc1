#pragma once

#include <QStringList>

namespace shared {
struct AppContext;
}
namespace kit {
class Listbox;
}

namespace script::files {

// The script menu below the script list (ScriptArea::scriptMenu): relabel, relabel and save, remove all.
class ScriptFileMenu
{
public:
    // PopupMenu75_Change
    static void choose(shared::AppContext& c);

    // The script file of the list: one record for each row, in list order.
    static QStringList fileLines(const kit::Listbox& scriptList);
    // Writes the list into a file chosen in the save dialog. A failure is told to the user, with
    // `afterFailure` as a last line when it is not empty.
    enum class Saved { Cancelled, Written, Failed };
    static Saved saveToChosenFile(shared::AppContext& c, const QString& afterFailure = QString());
    // What " Remove all script" restarts; the bar-code loader restarts the same.
    static void restartLabelNumbering(shared::AppContext& c);

private:
    static void save(shared::AppContext& c);
    static void removeAll(shared::AppContext& c);
};

} // namespace script::files
