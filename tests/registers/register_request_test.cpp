#include "registers/RegisterRequest.h"
#include "registers/RegisterRowTable.h"

#include <gtest/gtest.h>

using registers::RegisterRequest;
using Refusal = registers::RegisterRequest::Refusal;

namespace {

// 32 rows with their start captions and "00" values, none selected.
RegisterRequest::Input panel(int operation, const char* packet = "F")
{
    RegisterRequest::Input in;
    in.operation = operation;
    in.packetDigit = QLatin1String(packet);
    for (const auto& row : registers::RegisterRowTable::rows())
        in.rows.append({false, QStringLiteral("0x") + row.hex(), QStringLiteral("00")});
    return in;
}

void select(RegisterRequest::Input& in, int row, const char* value = "00")
{
    in.rows[row].selected = true;
    in.rows[row].value = QLatin1String(value);
}

} // namespace

TEST(RegisterRequest, BuildsTheWriteAndReadRequestsOfTheSelectedRowsInRowOrder)
{
    struct Case
    {
        int operation;
        bool slave;
        const char* request;
    };
    const Case cases[] = {
        {RegisterRequest::Write, false, "30F1035A1F00"},
        {RegisterRequest::Read, false, "31F1031F"},
        {RegisterRequest::Write, true, "B0F1035A1F00"},
        {RegisterRequest::Read, true, "B1F1031F"},
    };
    for (const Case& c : cases) {
        auto in = panel(c.operation);
        in.slaveRole = c.slave;
        in.selectedSlaves = 1;
        select(in, 0x1F, "00");
        select(in, 0x03, "5A");
        const auto r = RegisterRequest::build(in);
        EXPECT_EQ(r.refusal, Refusal::None);
        EXPECT_EQ(r.request, QLatin1String(c.request));
        EXPECT_EQ(r.registers, 2);
    }

    auto sixteen = panel(RegisterRequest::Read, "3");
    for (int row = 0; row < 16; ++row)
        select(sixteen, row);
    EXPECT_EQ(RegisterRequest::build(sixteen).request, QStringLiteral("313F000102030405060708090A0B0C0D0E0F"));

    // A mapped row goes in with its mapped address; two rows on one address both go in.
    auto mapped = panel(RegisterRequest::Write);
    select(mapped, 0x03, "11");
    select(mapped, 0x1F, "22");
    mapped.rows[0x03].caption = QStringLiteral("0x7A");
    mapped.rows[0x1F].caption = QStringLiteral("0x7A");
    EXPECT_EQ(RegisterRequest::build(mapped).request, QStringLiteral("30F17A117A22"));

    // Lower-case digits are a byte too, and are sent as they stand.
    auto lower = panel(RegisterRequest::Write);
    select(lower, 0x00, "ff");
    EXPECT_EQ(RegisterRequest::build(lower).request, QStringLiteral("30F000ff"));
}

TEST(RegisterRequest, RefusesInTheOrderOfItsChecks)
{
    struct Case
    {
        const char* what;
        int operation;
        bool slave;
        int slaves;
        int rows;           // rows 0.. selected
        const char* value;  // their value
        Refusal refusal;
    };
    const Case cases[] = {
        {"no operation beats everything", RegisterRequest::NoOperation, true, 0, 0, "zz", Refusal::NoOperation},
        {"slave write without a slave", RegisterRequest::Write, true, 0, 20, "zz", Refusal::NoSlaveToWrite},
        {"slave read with none", RegisterRequest::Read, true, 0, 1, "00", Refusal::SlaveCountRead},
        {"slave read with three", RegisterRequest::Read, true, 3, 1, "00", Refusal::SlaveCountRead},
        {"slave write with three is fine", RegisterRequest::Write, true, 3, 1, "00", Refusal::None},
        {"no slave check off the slave role", RegisterRequest::Read, false, 0, 1, "00", Refusal::None},
        {"no row", RegisterRequest::Write, false, 0, 0, "00", Refusal::NoRegister},
        {"seventeen rows, values bad too", RegisterRequest::Write, false, 0, 17, "5", Refusal::TooManyRegisters},
        {"seventeen rows to read", RegisterRequest::Read, false, 0, 17, "00", Refusal::TooManyRegisters},
        {"one digit", RegisterRequest::Write, false, 0, 2, "5", Refusal::NotAByte},
        {"three digits", RegisterRequest::Write, false, 0, 2, "123", Refusal::NotAByte},
        {"empty", RegisterRequest::Write, false, 0, 2, "", Refusal::NotAByte},
        {"two characters, not hex", RegisterRequest::Write, false, 0, 2, "G1", Refusal::NotAByte},
        {"a blank", RegisterRequest::Write, false, 0, 2, "5 ", Refusal::NotAByte},
        {"values are not looked at for reads", RegisterRequest::Read, false, 0, 2, "5", Refusal::None},
    };
    for (const Case& c : cases) {
        auto in = panel(c.operation);
        in.slaveRole = c.slave;
        in.selectedSlaves = c.slaves;
        for (int row = 0; row < c.rows; ++row)
            select(in, row, c.value);
        const auto r = RegisterRequest::build(in);
        EXPECT_EQ(r.refusal, c.refusal) << c.what;
        EXPECT_EQ(r.request.isEmpty(), c.refusal != Refusal::None) << c.what;
    }

    // An unselected row is never looked at, whatever it holds.
    auto in = panel(RegisterRequest::Write);
    in.rows[0].value = QStringLiteral("zzz");
    select(in, 1, "AB");
    EXPECT_EQ(RegisterRequest::build(in).request, QStringLiteral("30F001AB"));
}

TEST(RegisterRequest, RefusesAnAddressThatIsNotTwoHexDigitsAfterTheValueCheck)
{
    struct Case
    {
        const char* caption; // of row 0x02, selected
        int operation;
        const char* value;
        Refusal refusal;
        const char* request;
    };
    const Case cases[] = {
        {"0x", RegisterRequest::Write, "AB", Refusal::NotAnAddress, ""},
        {"0x5", RegisterRequest::Write, "AB", Refusal::NotAnAddress, ""},
        {"0x123", RegisterRequest::Write, "AB", Refusal::NotAnAddress, ""},
        {"0xG1", RegisterRequest::Read, "AB", Refusal::NotAnAddress, ""},
        {"0x5 ", RegisterRequest::Read, "AB", Refusal::NotAnAddress, ""},
        {"0x１２", RegisterRequest::Read, "AB", Refusal::NotAnAddress, ""},
        {"0x5", RegisterRequest::Write, "5", Refusal::NotAByte, ""},
        {"0xab", RegisterRequest::Write, "AB", Refusal::None, "30F1abAB1F00"},
        {"0x3C", RegisterRequest::Read, "zz", Refusal::None, "31F13C1F"},
    };
    for (const Case& c : cases) {
        auto in = panel(c.operation);
        select(in, 0x02, c.value);
        select(in, 0x1F, "00");
        in.rows[0x02].caption = QString::fromUtf8(c.caption);
        const auto r = RegisterRequest::build(in);
        EXPECT_EQ(r.refusal, c.refusal) << c.caption;
        EXPECT_EQ(r.request, QString::fromUtf8(c.request)) << c.caption;
    }

    // Any selected row counts, wherever it stands; an unselected one is never looked at.
    auto last = panel(RegisterRequest::Read);
    select(last, 0x00);
    select(last, 0x1F);
    last.rows[0x1F].caption = QStringLiteral("0x");
    last.rows[0x05].caption = QStringLiteral("0x");
    EXPECT_EQ(RegisterRequest::build(last).refusal, Refusal::NotAnAddress);
    last.rows[0x1F].caption = QStringLiteral("0x1F");
    EXPECT_EQ(RegisterRequest::build(last).request, QStringLiteral("31F1001F"));

    // The earlier refusals keep their order ahead of it.
    auto empty = panel(RegisterRequest::Write);
    empty.rows[0x00].caption = QStringLiteral("0x");
    EXPECT_EQ(RegisterRequest::build(empty).refusal, Refusal::NoRegister);
    auto many = panel(RegisterRequest::Write);
    for (int row = 0; row < 17; ++row)
        select(many, row);
    many.rows[0x00].caption = QStringLiteral("0x");
    EXPECT_EQ(RegisterRequest::build(many).refusal, Refusal::TooManyRegisters);
    auto noOperation = panel(RegisterRequest::NoOperation);
    select(noOperation, 0x00);
    noOperation.rows[0x00].caption = QStringLiteral("0x");
    EXPECT_EQ(RegisterRequest::build(noOperation).refusal, Refusal::NoOperation);
}

TEST(RegisterRequest, TheCountDigitComesFromTheRowsInTheRequest)
{
    for (int n = 1; n <= 16; ++n) {
        auto in = panel(RegisterRequest::Read, "0");
        for (int row = 0; row < n; ++row)
            select(in, row * 2);
        const auto r = RegisterRequest::build(in);
        ASSERT_EQ(r.refusal, Refusal::None);
        EXPECT_EQ(r.request.mid(3, 1), QString::number(n - 1, 16).toUpper());
        EXPECT_EQ(r.request.size(), 4 + 2 * n);
    }
}

TEST(RegisterRequest, HexByteIsExactlyTwoHexDigitsOfEitherCase)
{
    for (const char* ok : {"00", "5A", "ff", "aF", "9c"})
        EXPECT_TRUE(RegisterRequest::isHexByte(QLatin1String(ok))) << ok;
    for (const char* bad : {"", "5", "123", "G0", "0g", " 5", "0x", "-1"})
        EXPECT_FALSE(RegisterRequest::isHexByte(QLatin1String(bad))) << bad;
    EXPECT_FALSE(RegisterRequest::isHexByte(QStringLiteral("１２")));
}

TEST(RegisterRequest, MessagesReadAsTheUserKnowsThem)
{
    const QString cr(QChar(13));
    EXPECT_EQ(RegisterRequest::message(Refusal::NoOperation, 0),
              QStringLiteral("「Select W/R」ポップアップ・メニューで、") + cr +
                  QStringLiteral("Hostから実行する「Operation」を設定して下さい。"));
    EXPECT_EQ(RegisterRequest::message(Refusal::SlaveCountRead, 3),
              QStringLiteral("リード・アクセス先がスレーブMCUですが、選択されたMCUの数が 3 です。") + cr + cr +
                  QStringLiteral("レジスタ・リード時はMCUを1つだけ選択して再実行して下さい。"));
    EXPECT_EQ(RegisterRequest::message(Refusal::NotAByte, 0),
              QStringLiteral("レジスタへのアクセスはバイト単位です。") + cr +
                  QStringLiteral("バイト単位の設定値になっていないレジスタを再度設定して下さい。"));
    EXPECT_EQ(RegisterRequest::message(Refusal::NotAnAddress, 0),
              QStringLiteral("レジスタのアドレスは2桁の16進数です。") + cr +
                  QStringLiteral("アドレスが2桁の16進数になっていないレジスタを「REGs adr.」タブで再度設定して下さい。"));
    for (Refusal r : {Refusal::NoSlaveToWrite, Refusal::NoRegister, Refusal::TooManyRegisters})
        EXPECT_TRUE(RegisterRequest::message(r, 0).contains(cr));
    EXPECT_TRUE(RegisterRequest::message(Refusal::None, 0).isEmpty());
}

TEST(RegisterRowTable, NamesEveryRowInRowOrder)
{
    const auto& rows = registers::RegisterRowTable::rows();
    ASSERT_EQ(int(rows.size()), 32);
    shared::Module1 m;
    for (int n = 0; n < 32; ++n) {
        const auto& r = rows[std::size_t(n)];
        EXPECT_EQ(r.index, n);
        EXPECT_EQ(QLatin1String(r.valueKeyDown), QStringLiteral("TextField%1_KeyDown").arg(9 + n));
        EXPECT_EQ(QLatin1String(r.selectAction), QStringLiteral("CheckBox%1_Action").arg(15 + n));
        EXPECT_EQ(QLatin1String(r.mapAction), QStringLiteral("CheckBox%1_Action").arg(73 + n));
        EXPECT_EQ(QLatin1String(r.addressKeyDown), QStringLiteral("TextField%1_KeyDown").arg(44 + n));
        m.*(r.selected) = n + 100;
    }
    EXPECT_EQ(rows[0x05].valueKeyDown, std::string("TextField14_KeyDown"));
    EXPECT_EQ(rows[0x1A].hex(), QStringLiteral("1A"));
    // Each row has a mirror of its own.
    EXPECT_EQ(m.IREG_selected_00, 100);
    EXPECT_EQ(m.IREG_selected_0F, 115);
    EXPECT_EQ(m.IREG_selected_1F, 131);
}
