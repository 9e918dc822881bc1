#include "kit/HandlerTable.h"

#include <stdexcept>

namespace kit {

void HandlerTable::add(const QString& name, Handler handler)
{
    if (handlers_.contains(name))
        throw std::logic_error("handler bound twice: " + name.toStdString());
    handlers_.insert(name, std::move(handler));
}

const Handler* HandlerTable::find(const QString& name) const
{
    auto it = handlers_.constFind(name);
    return it == handlers_.constEnd() ? nullptr : &it.value();
}

} // namespace kit
