#include "shared/AppContext.h"

#include "ui/main_window/WindowPages.h"

namespace shared {

const ui::PacketArea& AppContext::packetArea() const
{
    return pages->packet;
}

} // namespace shared
