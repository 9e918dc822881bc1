#include "transport/PacketNumber.h"

#include "shared/AppContext.h"
#include "kit/Label.h"

namespace transport {

void PacketNumber::advance(shared::AppContext& c)
{
    c.m.fix_sequence_num = c.m.xmt_sequence_num;
    c.m.xmt_sequence_num = next(c.m.xmt_sequence_num);
    c.get<kit::Label>("Label44").setText(QString::number(c.m.xmt_sequence_num, 16).toUpper());
    c.get<kit::Label>("Label45").setText(QString::number(c.m.fix_sequence_num, 16).toUpper());
}

} // namespace transport
