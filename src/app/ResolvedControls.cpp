#include "app/ResolvedControls.h"

#include "shared/AppContext.h"
#include "transport/PacketArea.h"

namespace app {

void resolveControls(shared::AppContext& c)
{
    transport::PacketArea::resolve(c);
}

void releaseControls(shared::AppContext& c)
{
    c.packetArea.reset();
}

} // namespace app
