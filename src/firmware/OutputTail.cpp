#include "firmware/OutputTail.h"

namespace firmware {

int OutputTail::dropCount(int length, const std::function<int(int)>& lineStartFrom, int kept, int step)
{
    if (length <= kept + step)
        return 0;
    const int cut = length - kept;
    const int lineStart = lineStartFrom(cut);
    return lineStart - cut <= step && lineStart < length ? lineStart : cut;
}

} // namespace firmware
