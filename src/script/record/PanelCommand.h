#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace kit {
class Control;
}
namespace ui {
struct WindowPages;
}

namespace script::record {

// One setting of a peripheral tab as a script row names it: the command, the control it stands
// for and how that control takes it back. Each tab keeps one table of these, read by its
// recorders and by the replayer of its settings group alike.
struct PanelCommand
{
    enum Kind
    {
        Radio, // the radio is selected
        Popup, // the popup is set to `index`
        Field, // the field's text is the row's Val1
    };

    const char* command;
    Kind kind;
    int index = 0; // Popup only
    // The control as the page member the design fills: the recorder compares its sender with it,
    // the replay sets it back.
    std::function<kit::Control*(const ui::WindowPages&)> member;

    // The command a control of `pages` records: a radio's or field's own, a popup's at `index`.
    // Empty when the control or the index has none (a popup showing no item).
    static QString commandFor(const QList<PanelCommand>& table, const ui::WindowPages& pages,
                              const kit::Control* control, int index = 0);
    // The entry for a command name; nullptr when the table does not name it.
    static const PanelCommand* find(const QList<PanelCommand>& table, const QString& command);
};

} // namespace script::record
