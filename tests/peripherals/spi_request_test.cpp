/*
 * Checks the logic behind the SPI / I2C tab as plain function calls, with no window or board. A
 * filled-in Input goes into SpiRequest::build, and out comes either a refusal or a request in hex
 * text. tab() supplies the starting Input, which a test then changes in the few places it is
 * about, and sent() turns a request into the full frame where the trailer matters. The address
 * entry, the data field window and the command table are checked beside it, mostly as tables of
 * input and expected result. The tests share no state, so they can run in any order.
 */
#include "peripherals/spi_i2c/SlaveAddressEntry.h"
#include "peripherals/spi_i2c/SpiCommandTable.h"
#include "peripherals/spi_i2c/SpiDataFields.h"
#include "peripherals/spi_i2c/SpiRequest.h"
#include "support/Frame.h"

#include <QSet>

#include <gtest/gtest.h>

using peripherals::spi_i2c::SlaveAddressEntry;
using peripherals::spi_i2c::SpiCommand;
using peripherals::spi_i2c::SpiCommandTable;
using peripherals::spi_i2c::SpiDataFields;
using peripherals::spi_i2c::SpiRequest;
using Refusal = SpiRequest::Refusal;

namespace {

// The tab as built, with a function, a clock, a start register and a count chosen.
SpiRequest::Input tab(bool i2c, int clock, int start, int count)
{
    // Members not set here keep their defaults. As the first worked example shows, those mean no
    // slave role, data taken from this panel, and mode choices that leave the control byte at 50.
    SpiRequest::Input in;
    in.function = i2c ? SpiRequest::i2cFunction() : SpiRequest::spiFunction();
    in.packetDigit = QStringLiteral("0");
    in.clock = clock;
    in.operation = 1;
    in.startRegister = start;
    in.count = count;
    in.labels = SpiDataFields::addressLabels(start);
    // addressLabels() is empty for a start outside 1 to 9. The refusal tests pass 0, so the labels
    // of register 1 stand in and the Input still holds eight of them.
    if (in.labels.isEmpty())
        in.labels = SpiDataFields::addressLabels(1);
    // Two digits each, because a one-digit field would be refused before the check a test is aimed
    // at.
    for (int i = 0; i < 8; ++i)
        in.fields << QStringLiteral("00");
    in.address = QStringLiteral("00");
    return in;
}

QString sent(const QString& request)
{
    // Going through bytes also evens out letter case: data fields are copied into the request as
    // typed, while the expected frames are in capitals.
    return QString::fromLatin1(testsupport::frame(QByteArray::fromHex(request.toLatin1())).toHex().toUpper());
}

} // namespace

TEST(SpiRequest, WorkedExamplesBuildTheirFrames)
{
    // The second byte of a frame holds the packet digit in its high half and the number of byte
    // pairs less one in its low half. In the first case, two data pairs and four setting pairs
    // make six, so digit 3 gives 35.
    struct Case
    {
        const char* name;
        SpiRequest::Input in;
        const char* frame; // with the trailer Send adds
    };
    QList<Case> cases;

    // Start and count go out less one: start 1 gives 7400 and count 2 gives 73A1. The data pairs
    // carry the register address first, so 12 and 34 become 0012 and 0134.
    SpiRequest::Input a = tab(false, 1, 1, 2);
    a.packetDigit = QStringLiteral("3");
    a.fields[0] = QStringLiteral("12");
    a.fields[1] = QStringLiteral("34");
    cases.append({"SPI, this panel, 8M", a, "30350012013470507101740073A1BD"});

    SpiRequest::Input b = tab(false, 7, 3, 1);
    b.packetDigit = QStringLiteral("F");
    b.thisPanel = false;
    cases.append({"SPI, IREG panel, 125K", b,
                  "30F37053710074027"
                  "3A0DD"});

    // The slave role turns the leading 30 into B0, and Write turns address 50 into D0. Count 3
    // appears as 7F22, but no data pairs are sent because the data comes from the register panel.
    SpiRequest::Input c = tab(true, 5, 1, 3);
    c.packetDigit = QStringLiteral("A");
    c.slaveRole = true;
    c.selectedSlaves = 1;
    c.thisPanel = false;
    c.address = QStringLiteral("50");
    cases.append({"slave, I2C, IREG panel, Write 50", c, "B0A47B087C007AD07E007F223D"});

    SpiRequest::Input d = tab(true, 6, 4, 2);
    d.address = QStringLiteral("3A");
    d.fields[0] = QStringLiteral("AA");
    d.fields[1] = QStringLiteral("BB");
    cases.append({"I2C, this panel, Write 3A, 250K, IREG[3]", d, "300603AA04BB7B187C007ABA7E037F21FD"});

    // The clock row gives 53 and the three mode choices together add 2C, which makes 7F.
    SpiRequest::Input e = tab(false, 7, 1, 8);
    e.thisPanel = false;
    e.msbFirst = false;
    e.polarityRise = false;
    e.polarityFall = true;
    e.phaseLatch = false;
    e.phaseSetup = true;
    cases.append({"SPI, IREG panel, every mode bit, 125K", e,
                  "3003707F71007400"
                  "73A71D"});

    // The last start register with the largest count: the data addresses run from 08 to 0F, and
    // twelve pairs give the low half B.
    SpiRequest::Input f = tab(false, 1, 9, 8);
    f.slaveRole = true;
    f.selectedSlaves = 2;
    f.packetDigit = QStringLiteral("7");
    for (int i = 0; i < 8; ++i)
        f.fields[i] = QString::number(0x11 + i, 16);
    cases.append({"slave, SPI, this panel, IREG[8], 8 datas", f,
                  "B07B081109120A130B140C150D160E170F18705071017408"
                  "73A78D"});

    for (const Case& k : cases) {
        const SpiRequest::Result r = SpiRequest::build(k.in);
        EXPECT_EQ(r.refusal, Refusal::None) << k.name;
        EXPECT_EQ(sent(r.request), QLatin1String(k.frame)) << k.name;
    }
}

TEST(SpiRequest, EveryClockRowSetsTheSpiRateBitsAndTheI2cClock)
{
    struct Row
    {
        int index;
        const char* spi;
        const char* i2c;
    };
    // For SPI the rate is split over two values: rows 1 to 6 step the low bits of 70 every second
    // row and alternate the last bit of 71, while row 7 takes 53 with 00. For I2C only the last
    // two rows leave 7B08.
    const Row rows[] = {
        {1, "70507101", "7B08"}, {2, "70507100", "7B08"}, {3, "70517101", "7B08"}, {4, "70517100", "7B08"},
        {5, "70527101", "7B08"}, {6, "70527100", "7B18"}, {7, "70537100", "7B40"},
    };
    for (const Row& row : rows) {
        SpiRequest::Input spi = tab(false, row.index, 1, 1);
        // With the register panel as source no data pairs come before the rate, so the rest of the
        // request is the same text for each row.
        spi.thisPanel = false;
        EXPECT_EQ(SpiRequest::build(spi).request,
                  QStringLiteral("3003") + QLatin1String(row.spi) + "740073A0")
            << row.index;
        SpiRequest::Input i2c = tab(true, row.index, 1, 1);
        i2c.thisPanel = false;
        EXPECT_EQ(SpiRequest::build(i2c).request,
                  QStringLiteral("3004") + QLatin1String(row.i2c) + "7C007A807E007F20")
            << row.index;
    }
}

TEST(SpiRequest, OnlyWriteSetsTheAddressTopBit)
{
    // Write adds 80 to the address, so 05 becomes 85. The other operations, including the heading
    // 0 and the values -1 and 5 that are not items, leave it alone.
    const struct
    {
        int operation;
        const char* value;
    } cases[] = {{0, "05"}, {1, "85"}, {2, "05"}, {5, "05"}, {-1, "05"}};
    for (const auto& k : cases) {
        SpiRequest::Input in = tab(true, 2, 1, 1);
        in.thisPanel = false;
        in.operation = k.operation;
        in.address = QStringLiteral("5"); // a replayed Val1 is taken as its value
        // The first twelve characters are the two header bytes and the 7B and 7C pairs, so the
        // address pair starts at 12.
        EXPECT_EQ(SpiRequest::build(in).request.mid(12, 4), QStringLiteral("7A") + QLatin1String(k.value))
            << k.operation;
    }
}

TEST(SpiRequest, ChecksRefuseInTheirOrder)
{
    struct Case
    {
        const char* name;
        SpiRequest::Input in;
        Refusal refusal;
    };
    QList<Case> cases;
    // Starts with a fault for every check at once. Each step mends just the fault reported last,
    // so the next refusal proves which check comes next. Append copies the Input, so later changes
    // do not reach cases already listed.
    SpiRequest::Input all = tab(true, 0, 0, 0);
    all.slaveRole = true;
    all.fields[0] = QStringLiteral("5");
    all.address = QStringLiteral("80");
    cases.append({"slave first", all, Refusal::NoSlave});
    all.selectedSlaves = 1;
    cases.append({"then the clock", all, Refusal::NoClock});
    all.clock = 8; // past the popup's items: its heading
    cases.append({"a clock past the items", all, Refusal::NoClock});
    all.clock = 3;
    cases.append({"then the start register", all, Refusal::NoStartRegister});
    all.startRegister = 10;
    cases.append({"a start past the items", all, Refusal::NoStartRegister});
    all.startRegister = 2;
    cases.append({"then the count", all, Refusal::NoCount});
    all.count = -1;
    cases.append({"no count shown", all, Refusal::NoCount});
    all.count = 1;
    cases.append({"then a data byte", all, Refusal::NotAByte});
    all.fields[0] = QStringLiteral("05");
    cases.append({"then the address", all, Refusal::AddressRange});
    all.address = QStringLiteral("8G");
    cases.append({"an address not hex", all, Refusal::AddressNotHex});
    for (const Case& k : cases) {
        const SpiRequest::Result r = SpiRequest::build(k.in);
        EXPECT_EQ(r.refusal, k.refusal) << k.name;
        // A refusal must leave no partial request that a caller could send by mistake.
        EXPECT_TRUE(r.request.isEmpty()) << k.name;
    }
    EXPECT_TRUE(SpiRequest::message(Refusal::NoClock)
                    .startsWith(QStringLiteral("Clock frequency が選択されていません。")));
    EXPECT_EQ(SpiRequest::message(Refusal::NotAByte),
              QStringLiteral("レジスタへのアクセスはバイト単位です。") + QChar(13) +
                  QStringLiteral("バイト単位の設定値になっていないレジスタを再度設定して下さい。"));
    EXPECT_EQ(SpiRequest::message(Refusal::AddressRange), SlaveAddressEntry::rangeMessage());
    EXPECT_EQ(SpiRequest::message(Refusal::AddressNotHex), SlaveAddressEntry::faultMessage());
}

TEST(SpiRequest, DataFieldsToSendMustHoldTwoHexDigitsCopiedAsTyped)
{
    // Unlike the I2C address, a data byte is not padded here: "5" is refused, although the address
    // "5" is taken as 05.
    const struct
    {
        const char* field;
        bool sent;
    } cases[] = {{"3f", true},    {"Ab", true},  {"5", false},  {"", false},
                 {"1234", false}, {"G1", false}, {" 5", false}, {"１２", false}};
    for (const auto& k : cases) {
        SpiRequest::Input in = tab(false, 2, 1, 2);
        in.fields[1] = QLatin1String(k.field);
        const SpiRequest::Result r = SpiRequest::build(in);
        EXPECT_EQ(r.refusal == Refusal::None, k.sent) << k.field;
        if (k.sent) {
            // Field 0 goes out as 0000 and field 1 follows at address 01 in the letter case it was
            // typed in, so "3f" gives 0000013f.
            EXPECT_EQ(r.request.mid(4, 8), QStringLiteral("0000") + "01" + QLatin1String(k.field)) << k.field;
        }
        // Taken from the register panel, the fields are not looked at.
        in.thisPanel = false;
        EXPECT_EQ(SpiRequest::build(in).refusal, Refusal::None) << k.field;
    }
    // Fields beyond the count are neither sent nor checked.
    SpiRequest::Input in = tab(false, 2, 1, 1);
    in.fields[1] = QStringLiteral("bad");
    EXPECT_EQ(SpiRequest::build(in).request, QStringLiteral("30040000705071007400"
                                                            "73A0"));
}

TEST(SpiRequest, AnI2cAddressMustBeHexDigitsUpTo7F)
{
    // The value counts, not the length: "007F" passes and "123" is out of range. Twelve digits
    // must still be reported as out of range, not as something other than hex.
    const struct
    {
        const char* address;
        Refusal refusal;
        const char* value; // 0x7A with "Read"
    } cases[] = {
        {"", Refusal::None, "00"},          {"7f", Refusal::None, "7F"},
        {"007F", Refusal::None, "7F"},      {"5", Refusal::None, "05"},
        {"80", Refusal::AddressRange, ""},  {"ff", Refusal::AddressRange, ""},
        {"123", Refusal::AddressRange, ""}, {"FFFFFFFFFFFF", Refusal::AddressRange, ""},
        {"8G", Refusal::AddressNotHex, ""}, {"0x7", Refusal::AddressNotHex, ""},
        {" 7", Refusal::AddressNotHex, ""},
    };
    for (const auto& k : cases) {
        SpiRequest::Input in = tab(true, 2, 1, 1);
        in.thisPanel = false;
        // Read leaves the top bit clear, so the expected value is the address itself.
        in.operation = 2;
        in.address = QLatin1String(k.address);
        const SpiRequest::Result r = SpiRequest::build(in);
        EXPECT_EQ(r.refusal, k.refusal) << k.address;
        if (k.refusal == Refusal::None) {
            EXPECT_EQ(r.request.mid(12, 4), QStringLiteral("7A") + QLatin1String(k.value)) << k.address;
        }
        // An SPI transfer does not use the address.
        in.function = SpiRequest::spiFunction();
        EXPECT_EQ(SpiRequest::build(in).refusal, Refusal::None) << k.address;
    }
}

TEST(SpiRequest, NoFunctionBuildsNothingAndTheControlBaseIsTheCallers)
{
    // No function is not a refusal: the result has Refusal::None and an empty request. A caller
    // that looks at the refusal alone cannot tell this from a request ready to send.
    for (const char* label : {"Not selected", " Not selected", ""}) {
        SpiRequest::Input in = tab(false, 2, 1, 1);
        in.function = QLatin1String(label);
        const SpiRequest::Result r = SpiRequest::build(in);
        EXPECT_EQ(r.refusal, Refusal::None);
        EXPECT_TRUE(r.request.isEmpty());
    }
    SpiRequest::Input in = tab(false, 7, 1, 1);
    in.thisPanel = false;
    // The base replaces the usual 50: D0 with 20 for LSB first and 03 for the clock row gives F3.
    in.controlBase = 0xD0;
    in.msbFirst = false;
    EXPECT_EQ(SpiRequest::build(in).request, QStringLiteral("300370F3710074007"
                                                            "3A0"));
}

TEST(SpiRequest, TheAddressTraceShowsEachCharacterCode)
{
    EXPECT_EQ(SpiRequest::addressTrace(QStringLiteral("00")), QStringLiteral("&h30&h30"));
    EXPECT_EQ(SpiRequest::addressTrace(QStringLiteral("7f")), QStringLiteral("&h37&h66"));
    EXPECT_EQ(SpiRequest::addressTrace(QString()), QString());
    EXPECT_EQ(SpiRequest::addressTrace(QStringLiteral("é")), QStringLiteral("&hE9"));
}

TEST(SpiSlaveAddressEntry, PaddedCheckedAndKeptTo7F)
{
    const QString range = SlaveAddressEntry::rangeMessage();
    const QString fault = SlaveAddressEntry::faultMessage();
    // Messages and acceptance are separate results. "80" shows the range message yet is accepted,
    // as 00, while "8G" shows both messages and is not. In this table the range message goes with
    // a first digit of 8 or above, so "912" gets it and "123" does not. SpiRequest::build judges
    // by value instead, and the two checks are not interchangeable.
    const struct
    {
        QString typed;
        QString after;
        QStringList messages;
        bool accepted;
    } cases[] = {
        {QStringLiteral("7"), QStringLiteral("07"), {}, true},
        {QStringLiteral("7F"), QStringLiteral("7F"), {}, true},
        {QStringLiteral("3a"), QStringLiteral("3a"), {}, true},
        {QStringLiteral("00"), QStringLiteral("00"), {}, true},
        {QString(), QStringLiteral("00"), {fault}, false},
        {QStringLiteral("80"), QStringLiteral("00"), {range}, true},
        {QStringLiteral("ff"), QStringLiteral("00"), {range}, true},
        {QStringLiteral("8G"), QStringLiteral("00"), {range, fault}, false},
        {QStringLiteral("123"), QStringLiteral("00"), {fault}, false},
        {QStringLiteral("912"), QStringLiteral("00"), {range, fault}, false},
        {QStringLiteral("G"), QStringLiteral("00"), {fault}, false},
        {QStringLiteral("１"), QStringLiteral("00"), {fault}, false},
    };
    for (const auto& k : cases) {
        const SlaveAddressEntry::Result r = SlaveAddressEntry::check(k.typed);
        EXPECT_EQ(r.text, k.after) << k.typed.toStdString();
        EXPECT_EQ(r.messages, k.messages) << k.typed.toStdString();
        EXPECT_EQ(r.accepted, k.accepted) << k.typed.toStdString();
    }
    EXPECT_EQ(range, QStringLiteral("I2C スレーブ・アドレスの最大値は 7F です。") + QChar(13) +
                         QStringLiteral("入力した値を再度確認して下さい。"));
}

TEST(SpiDataFields, CountEnablesTheFirstFieldsAndTheStartRegisterNamesTheWindow)
{
    // A count outside 1 to 8, such as the heading 0 or no selection at -1, enables nothing.
    for (int count = -1; count <= 10; ++count)
        EXPECT_EQ(SpiDataFields::enabledBy(count), count >= 1 && count <= 8 ? count : 0) << count;
    for (const int heading : {-1, 0, 10})
        EXPECT_TRUE(SpiDataFields::addressLabels(heading).isEmpty()) << heading;
    // Start n names the eight registers from n - 1 on, so the last start, 9, ends at 0x0F.
    EXPECT_EQ(SpiDataFields::addressLabels(1),
              (QStringList{"0x00", "0x01", "0x02", "0x03", "0x04", "0x05", "0x06", "0x07"}));
    EXPECT_EQ(SpiDataFields::addressLabels(4),
              (QStringList{"0x03", "0x04", "0x05", "0x06", "0x07", "0x08", "0x09", "0x0A"}));
    EXPECT_EQ(SpiDataFields::addressLabels(9),
              (QStringList{"0x08", "0x09", "0x0A", "0x0B", "0x0C", "0x0D", "0x0E", "0x0F"}));
}

TEST(SpiCommandTable, NamesAreDistinctAndFoundAgain)
{
    // 47 equals the settings the tab test records: 30 popup items, 8 radio choices, 8 data fields
    // and the slave address.
    const QList<SpiCommand>& t = SpiCommandTable::settings();
    EXPECT_EQ(t.size(), 47);
    QSet<QString> names;
    QSet<QString> lowered;
    for (const SpiCommand& c : t) {
        names.insert(QLatin1String(c.command));
        lowered.insert(QString::fromLatin1(c.command).toLower());
        // Compares addresses, so find() must return the entry in this same list and not a copy.
        EXPECT_EQ(SpiCommandTable::find(QLatin1String(c.command)), &c);
    }
    EXPECT_EQ(names.size(), t.size());
    // Names must differ by more than letter case, or a lookup that ignores case would be
    // ambiguous.
    EXPECT_EQ(lowered.size(), t.size());
    // The radio records Select_SPI_trasfer_from_IREG. A near spelling must find nothing.
    EXPECT_EQ(SpiCommandTable::find(QStringLiteral("Select_SPI_transfer_from_IREG")), nullptr);
}
