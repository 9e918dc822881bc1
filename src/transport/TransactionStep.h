#pragma once

#include <QString>

namespace app {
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
    static void run(app::AppContext& context, ReceiveEvent& event);

    static constexpr int MaxResends = 5;

private:
    static void writeAcknowledged(app::AppContext& context, ReceiveEvent& event);
    static void readComplete(app::AppContext& context, ReceiveEvent& event);
    static void succeed(app::AppContext& context, ReceiveEvent& event, unsigned color, const QString& status);
    static void badReply(app::AppContext& context, ReceiveEvent& event, ReplyFault code);
    static void finalFailure(app::AppContext& context, ReceiveEvent& event, ReplyFault code);
    static void addConvertedCode(app::AppContext& context);
    // The version label, for the reply to a version probe.
    static void showVersion(app::AppContext& context);
    static void endRegisterAccess(app::AppContext& context);
};

} // namespace transport
