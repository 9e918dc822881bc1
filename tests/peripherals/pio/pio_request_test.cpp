/*
 * Checks how pin choices turn into the hex text of the PIO requests, with no board or window
 * involved. Each test fills an Input, using pin() and edit() to reach pins by name, and passes it
 * to the static functions of PioRequest. encode() gives the mask, direction and port bytes of one
 * port, and execute() and setInterrupt() give whole requests in which such bytes follow their
 * register numbers. No state is shared between the tests. The last test covers the command texts
 * that script rows use for the same actions.
 */
#include "peripherals/pio/PinRowTable.h"
#include "peripherals/pio/PioRequest.h"
#include "peripherals/pio/PioVocabulary.h"

#include <functional>

#include <gtest/gtest.h>

namespace pio = peripherals::pio;

namespace {

using Pio = pio::PioRequest;

// The values are rows of a pin's direction popup, not register bits; directionBits() translates
// them. In and OutX are different rows that give the same bits, 0 and 0.
enum Direction
{
    InPullUp = 0,
    In = 1,
    OutL = 2,
    OutH = 3,
    OutX = 4
};

// Looks the name up in PinRowTable, whose row index is also the index into in.pins. An unknown
// name fails the test without stopping it, and the first pin is returned so that the caller still
// has a valid reference.
Pio::Pin& pin(Pio::Input& in, const char* name)
{
    for (int i = 0; i < pio::PinRowTable::Count; ++i)
        if (QLatin1String(pio::PinRowTable::row(i).name) == QLatin1String(name))
            return in.pins[std::size_t(i)];
    ADD_FAILURE() << "no pin " << name;
    return in.pins[0];
}

// Sets both halves of an edit. The mark feeds only the mask byte and the direction only the other
// two, so cases that need one half alone use pin() instead.
void edit(Pio::Input& in, const char* name, int direction)
{
    pin(in, name).edited = true;
    pin(in, name).direction = direction;
}

// The three values of each port as the packet writes them.
QStringList texts(const Pio::Input& in)
{
    QStringList out;
    for (int port = 0; port < pio::PortTable::Count; ++port) {
        const Pio::PortBytes b = Pio::encode(in, port);
        out << Pio::hexByte(b.mask) + QLatin1Char('/') + Pio::hexByte(b.direction) + QLatin1Char('/') +
                   Pio::hexByte(b.port);
    }
    return out;
}

} // namespace

TEST(PioRequest, DirectionRowsStandForTheirBits)
{
    // Each pair is the direction bit, then the port bit, in the order of the enum: Out(L) is {1,
    // 0} and Out(H) is {1, 1}.
    const Pio::DirectionBits expected[] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 0}};
    ASSERT_EQ(Pio::directions().size(), std::size(expected));
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Pio::directionBits(k).direction, expected[k].direction) << k;
        EXPECT_EQ(Pio::directionBits(k).port, expected[k].port) << k;
    }
    // A popup on no row sets neither bit.
    for (const int k : {-1, 5}) {
        EXPECT_EQ(Pio::directionBits(k).direction, 0) << k;
        EXPECT_EQ(Pio::directionBits(k).port, 0) << k;
    }
}

// A pin's digit is its bit in all three bytes. PB0 on Out(L) gives mask 01 and direction 01, and
// its port bit drops from FF to FE. Direction and port bytes are built from pins without an edit
// mark too, as the unchecked PC2 case shows with 00/04/FF.
TEST(PioRequest, PinsEncodeIntoMaskDirectionAndPortBytes)
{
    struct Case
    {
        const char* what;
        std::function<void(Pio::Input&)> set;
        QStringList expected; // B, C, D: mask/direction/port
    };
    // A new Input has no marks and all pins on row 0, the pull-up input, so direction bits are 0
    // and port bits are 1.
    const QString design = QStringLiteral("00/00/FF");
    const Case cases[] = {
        {"design state", [](Pio::Input&) {}, {design, design, design}},
        {"PB0 Out(L)", [](Pio::Input& in) { edit(in, "PORTB0", OutL); }, {"01/01/FE", design, design}},
        {"PB5 Out(H)", [](Pio::Input& in) { edit(in, "PORTB5", OutH); }, {"20/20/FF", design, design}},
        {"unchecked box on Out(H)",
         [](Pio::Input& in) { pin(in, "PORTC2").direction = OutH; },
         {design, "00/04/FF", design}},
        {"port D all Out(X)",
         [](Pio::Input& in) {
             for (const char* name :
                  {"PORTD7", "PORTD6", "PORTD5", "PORTD4", "PORTD3", "PORTD2", "PORTD1", "PORTD0"})
                 edit(in, name, OutX);
         },
         {design, design, "FF/00/00"}},
        {"PD7-PD4 checked",
         [](Pio::Input& in) {
             for (const char* name : {"PORTD7", "PORTD6", "PORTD5", "PORTD4"})
                 pin(in, name).edited = true;
         },
         {design, design, "F0/00/FF"}},
        {"PC3 and PC1 checked",
         [](Pio::Input& in) {
             // Bits 3 and 1 add up to 08 + 02 = 0A in the mask.
             pin(in, "PORTC3").edited = true;
             pin(in, "PORTC1").edited = true;
         },
         {design, "0A/00/FF", design}},
        {"port C every choice",
         [](Pio::Input& in) {
             // Names run from bit 7 down to bit 0, so the choices read as binary digits from the
             // left. Their direction bits are 00110001 = 31 and their port bits 10010101 = 95. The
             // mask stays 00 because no pin is marked.
             const char* names[] = {"PORTC7", "PORTC6", "PORTC5", "PORTC4",
                                    "PORTC3", "PORTC2", "PORTC1", "PORTC0"};
             const int choices[] = {InPullUp, In, OutL, OutH, OutX, InPullUp, In, OutH};
             for (int k = 0; k < 8; ++k)
                 pin(in, names[k]).direction = choices[k];
         },
         {design, "00/31/95", design}},
        // Interrupt boxes are Set Int.'s alone.
        {"Int. boxes", [](Pio::Input& in) { pin(in, "PORTB3").interrupt = true; }, {design, design, design}},
    };
    for (const Case& c : cases) {
        // A new Input for every case keeps one case's pins from leaking into the next.
        Pio::Input in;
        c.set(in);
        EXPECT_EQ(texts(in), c.expected) << c.what;
    }
}

TEST(PioRequest, HexBytesAreTwoUpperCaseDigits)
{
    // Values below 10 hex need their leading zero: a single digit would shift every pair after it
    // in the request.
    const struct
    {
        int value;
        const char* text;
    } cases[] = {{0, "00"}, {1, "01"}, {0x0A, "0A"}, {0x1B, "1B"}, {0xF0, "F0"}, {0xFF, "FF"}};
    for (const auto& c : cases)
        EXPECT_EQ(Pio::hexByte(c.value), QLatin1String(c.text)) << c.value;
}

TEST(PioRequest, ExecuteWritesNinePairsAndRefusesASlaveWriteToNoSlave)
{
    Pio::Input in;
    in.packetDigit = QStringLiteral("3");
    // After 30 and the packet digit with its 8 come the three masks, the three directions and the
    // three ports, each group in the order B, C, D.
    EXPECT_EQ(Pio::execute(in).request, QStringLiteral("30382D002E002F0022002400260023FF25FF27FF"));

    // A refusal leaves the request empty as well as setting the flag, so there is nothing to send
    // by mistake.
    in.slaveRole = true;
    in.selectedSlaves = 0;
    const Pio::Result refused = Pio::execute(in);
    EXPECT_TRUE(refused.refused);
    EXPECT_TRUE(refused.request.isEmpty());
    EXPECT_EQ(Pio::refusalMessage(),
              QStringLiteral("ライト・アクセス先がスレーブMCUですが、MCUが1つも選択されていません。") +
                  QChar(13) + QStringLiteral("スレーブMCUを1つ以上選択して再度実行して下さい。"));

    // With a slave selected, only the first byte differs from the stand-alone request: B0 in place
    // of 30.
    in.selectedSlaves = 2;
    const Pio::Result slaves = Pio::execute(in);
    EXPECT_FALSE(slaves.refused);
    EXPECT_EQ(slaves.request, QStringLiteral("B0382D002E002F0022002400260023FF25FF27FF"));
}

TEST(PioRequest, SetInterruptWritesSettlingCodesAndMasks)
{
    Pio::Input in;
    in.packetDigit = QStringLiteral("A");
    // The three settling codes go out as hex after 28, 29 and 2A: 3, 13 and 27 become 03, 0D and
    // 1B.
    in.settling = {3, 13, 27};
    for (const char* name : {"PORTB7", "PORTB0", "PORTC6", "PORTD6", "PORTD0"})
        pin(in, name).interrupt = true;
    // Edit marks and directions play no part.
    edit(in, "PORTB5", OutH);
    // The masks follow 66, 67 and 68. PB7 and PB0 give 80 + 01 = 81, PC6 gives 40, and PD6 and PD0
    // give 40 + 01 = 41.
    EXPECT_EQ(Pio::setInterrupt(in), QStringLiteral("30A52803290D2A1B668167406841"));
    EXPECT_EQ(Pio::interruptMask(in, 0), 0x81);

    // The slave role addresses the slaves even with none selected; a popup on no row sends 00.
    in.slaveRole = true;
    in.selectedSlaves = 0;
    in.settling = {0, -1, 10};
    EXPECT_EQ(Pio::setInterrupt(in), QStringLiteral("B0A5280029002A0A668167406841"));
}

TEST(PioVocabulary, ActionAndSelectorCommands)
{
    EXPECT_EQ(pio::PioVocabulary::executeCommand(), QStringLiteral("PIO_set_execute"));
    EXPECT_EQ(pio::PioVocabulary::setInterruptCommand(), QStringLiteral("Set_Interrupt_PIN"));
    EXPECT_EQ(pio::PioVocabulary::clearCheckCommand(), QStringLiteral("CLR_port_check_button"));
    EXPECT_EQ(pio::PioVocabulary::clearValueCommand(), QStringLiteral("CLR_value_button"));
    EXPECT_EQ(pio::PioVocabulary::actionGroup(), QStringLiteral("PIO_panel_and_Push_1"));

    const char* const selector[] = {"Select_CLR_port", "Select_CLR_PORTB", "Select_CLR_PORTC",
                                    "Select_CLR_PORTD", "Select_CLR_All_port"};
    // Both directions are checked, so a command written for a selector row leads back to the same
    // row when it is read.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(pio::PioVocabulary::selectorCommand(k), QLatin1String(selector[k]));
        EXPECT_EQ(pio::PioVocabulary::selectorIndex(QLatin1String(selector[k])), k);
    }
    EXPECT_TRUE(pio::PioVocabulary::selectorCommand(-1).isEmpty());
    EXPECT_TRUE(pio::PioVocabulary::selectorCommand(5).isEmpty());
    // The match is exact: another letter case or a trailing space is enough to give -1.
    for (const char* text : {"", "Select_CLR_PORTE", "select_CLR_PORTB", "Select_CLR_All_port "})
        EXPECT_EQ(pio::PioVocabulary::selectorIndex(QLatin1String(text)), -1) << text;
}
