#include "script/record/PanelCommand.h"

namespace script::record {

QString PanelCommand::commandFor(const QList<PanelCommand>& table, const ui::WindowPages& pages,
                                 const kit::Control* control, int index)
{
    for (const PanelCommand& c : table)
        if ((c.kind != Popup || c.index == index) && c.member(pages) == control)
            return QLatin1String(c.command);
    return QString();
}

const PanelCommand* PanelCommand::find(const QList<PanelCommand>& table, const QString& command)
{
    for (const PanelCommand& c : table)
        if (command == QLatin1String(c.command))
            return &c;
    return nullptr;
}

} // namespace script::record
