#pragma once

#include <QString>
#include <QStringList>

namespace shared {
struct AppContext;
}

namespace peripherals {

// The panels' register write: command byte, packet number and pair count, then (address, value)
// byte pairs, as hex text for the TX field.
class PairWrite
{
public:
    // "B0" for the selected slaves behind a master, "30" for the board on the line.
    static QString commandByte(bool slaveRole);
    // Each pair is four hex characters, address then value; the count nibble is pairs less one.
    static QString request(bool slaveRole, const QString& packetDigit, const QStringList& pairs);

    // The packet number the next request carries.
    static QString packetDigit(const shared::AppContext& context);
    // Puts the request into the TX field and pushes Send.
    static void send(shared::AppContext& context, const QString& request);
};

} // namespace peripherals
