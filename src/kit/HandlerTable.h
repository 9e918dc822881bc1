#pragma once

#include "kit/Handler.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace kit {

// Handlers by their names ("PushButton1_Action"). Each subsystem adds its own before the window is
// built; the builder binds every design event to the handler of that name.
class HandlerTable
{
public:
    void add(const QString& name, Handler handler);
    const Handler* find(const QString& name) const;
    bool contains(const QString& name) const { return handlers_.contains(name); }
    QStringList names() const { return handlers_.keys(); }

private:
    QHash<QString, Handler> handlers_;
};

} // namespace kit
