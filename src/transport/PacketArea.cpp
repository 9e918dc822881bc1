#include "transport/PacketArea.h"

#include "shared/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/SerialPort.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "shared/ResolvedControl.h"

namespace transport {

using shared::resolvedControl;

PacketArea::PacketArea(const kit::Form& f)
    : tx(resolvedControl<kit::TextField>(f, "TextField1")),
      rxHex(resolvedControl<kit::TextField>(f, "TextField2")),
      rxDecimal(resolvedControl<kit::TextField>(f, "TextField3")),
      log(resolvedControl<kit::TextField>(f, "TextField41")),
      autoClearLog(resolvedControl<kit::CheckBox>(f, "CheckBox105")),
      status(resolvedControl<kit::Label>(f, "Label6")), retryCount(resolvedControl<kit::Label>(f, "Label31")),
      nextPacket(resolvedControl<kit::Label>(f, "Label44")),
      lastPacket(resolvedControl<kit::Label>(f, "Label45")),
      send(resolvedControl<kit::PushButton>(f, "PushButton1")),
      ports(resolvedControl<kit::PopupMenu>(f, "PopupMenu1")),
      version(resolvedControl<kit::Label>(f, "Label10")),
      transactionTimer(resolvedControl<kit::Timer>(f, "Timer1")),
      serial(resolvedControl<kit::SerialPort>(f, "Serial1"))
{
}

const PacketArea& PacketArea::of(const shared::AppContext& c)
{
    return *c.packetArea;
}

} // namespace transport
