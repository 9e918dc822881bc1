#pragma once

#include <vector>

namespace kit {
class TextField;
}

namespace shared {

struct AppContext;

// The fields a request is built from, made to agree with what they show before it is built.
class FieldEntries
{
public:
    // Each field whose text the user changed without Return or Tab is taken, in the order given,
    // through what its Return runs: the same corrections, limits, couplings and refusals. That run
    // is no recorded action: it inserts no script row and leaves the tick mark where it was.
    // Returns false at the first refusal, whose message has been shown.
    static bool confirm(AppContext& context, const std::vector<kit::TextField*>& fields);
};

} // namespace shared
