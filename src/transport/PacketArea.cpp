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

namespace transport {

namespace {

template <class T> T& control(const kit::Form& form, const char* name)
{
    return form.get<T>(QLatin1String(name));
}

} // namespace

PacketArea::PacketArea(const kit::Form& f)
    : tx(control<kit::TextField>(f, "TextField1")), rxHex(control<kit::TextField>(f, "TextField2")),
      rxDecimal(control<kit::TextField>(f, "TextField3")), log(control<kit::TextField>(f, "TextField41")),
      autoClearLog(control<kit::CheckBox>(f, "CheckBox105")), status(control<kit::Label>(f, "Label6")),
      retryCount(control<kit::Label>(f, "Label31")), nextPacket(control<kit::Label>(f, "Label44")),
      lastPacket(control<kit::Label>(f, "Label45")), send(control<kit::PushButton>(f, "PushButton1")),
      ports(control<kit::PopupMenu>(f, "PopupMenu1")), version(control<kit::Label>(f, "Label10")),
      transactionTimer(control<kit::Timer>(f, "Timer1")), serial(control<kit::SerialPort>(f, "Serial1"))
{
}

void PacketArea::resolve(shared::AppContext& c)
{
    c.packetArea = std::make_shared<const PacketArea>(*c.form);
}

const PacketArea& PacketArea::of(const shared::AppContext& c)
{
    return *c.packetArea;
}

} // namespace transport
