#pragma once

#include <QString>

namespace transport {

// What one data-available event carries from its transaction step to its end. Nothing of it
// outlives the event.
struct ReceiveEvent
{
    // The success mark: this event completed a transaction successfully, so a waiting play may
    // move on.
    bool success = false;
    // The transaction judged in this event was a step of a running slave scan; its outcome moves
    // the scan, never the play.
    bool scanTransaction = false;
    // A message to show once everything else the event does is done.
    QString message;
};

} // namespace transport
