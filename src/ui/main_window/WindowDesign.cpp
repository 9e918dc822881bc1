#include "ui/main_window/WindowDesign.h"

#include "ui/main_window/FirstHalfDesign.h"
#include "ui/main_window/SecondHalfDesign.h"

namespace ui {

QStringList designBoundHandlers()
{
    QStringList names;
    for (const auto* half : {&firstHalfDesign(), &secondHalfDesign()})
        for (const kit::DesignRecord& r : *half)
            for (const QString& e : QString::fromStdString(r.events).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                names << QString::fromStdString(r.name) + QLatin1Char('_') + e;
    return names;
}

} // namespace ui
