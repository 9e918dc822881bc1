#include "transport/ReplyReceiver.h"

#include "app/AppContext.h"
#include "kit/HandlerTable.h"

namespace transport {

void ReplyReceiver::bind(kit::HandlerTable&, app::AppContext&) {}

} // namespace transport
