#pragma once

#include <QString>

#include "transport/ReplyJudge.h"

namespace shared {
struct AppContext;
}

namespace transport {

struct ReceiveEvent;
enum class ReplyFault;

// The judgement of the accumulated reply while a request is outstanding, and what each outcome
// does: success (timer off, packet number advanced, result handed to its consumer), resend, final
// failure.
class TransactionStep
{
public:
    static void run(shared::AppContext& context, ReceiveEvent& event);

    static constexpr int MaxResends = 5;

private:
    static void writeAcknowledged(shared::AppContext& context, ReceiveEvent& event);
    static void readComplete(shared::AppContext& context, ReceiveEvent& event);
    static void succeed(shared::AppContext& context, ReceiveEvent& event, unsigned color,
                        const QString& status);
    static void badReply(shared::AppContext& context, ReceiveEvent& event, ReplyFault code);
    static void finalFailure(shared::AppContext& context, ReceiveEvent& event, ReplyFault code);
    static void addConvertedCode(shared::AppContext& context);
    // The version label, for the reply to a version probe.
    static void showVersion(shared::AppContext& context);
    static void endRegisterAccess(shared::AppContext& context);
};

} // namespace transport
