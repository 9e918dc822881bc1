#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/TextField.h"
#include "support/AppRig.h"
#include "support/RecordedRows.h"
#include "support/RegisterTabNames.h"

#include <gtest/gtest.h>

namespace {

const QString Return = QString(QChar(13));
const QString Group2 = QStringLiteral("REG_panel_and_Push_2");

const auto& Tregs = testsupport::tempRegisterNames();
const char* const MregDecimal = testsupport::tempRegisterNames()[4].decimal;
const std::array<const char*, 4>& MregBytes = testsupport::tempRegisterNames()[4].bytes;

class RegisterOperationsTest : public ::testing::Test
{
protected:
    void SetUp() override { rig.open(); }

    kit::TextField& field(const char* name) { return rig.get<kit::TextField>(name); }
    kit::PopupMenu& popup(const char* name) { return rig.get<kit::PopupMenu>(name); }
    kit::Listbox& script() { return rig.get<kit::Listbox>("Listbox1"); }
    QStringList row(int r) { return script().rowCells(r).mid(0, 12); }
    QString decimal(int r) { return field(Tregs[r].decimal).text(); }
    QStringList bytes(const std::array<const char*, 4>& names)
    {
        QStringList out;
        for (const char* b : names)
            out << field(b).text();
        return out;
    }
    QStringList bytes(int r) { return bytes(Tregs[r].bytes); }

    // A register at a width with a confirmed decimal value.
    void set(int r, int width, const QString& text)
    {
        popup(Tregs[r].width).setListIndex(width);
        field(Tregs[r].decimal).setText(text);
        field(Tregs[r].decimal).typeKey(Return);
    }
    void setMask(const QString& text)
    {
        field(MregDecimal).setText(text);
        field(MregDecimal).typeKey(Return);
    }
    void standardState()
    {
        const char* values[4] = {"1000", "200", "30", "4"};
        for (int r = 0; r < 4; ++r)
            set(r, 3, QLatin1String(values[r]));
        setMask(QStringLiteral("255"));
    }
    void choose(int index) { testsupport::choose(rig, "PopupMenu76", index); }
    void addRows(int n)
    {
        for (int i = 0; i < n; ++i)
            script().addRow(testsupport::recordedRow(QStringLiteral("Row%1").arg(i), QString::number(i),
                                                     QStringLiteral("0"), Group2));
    }
    void playOn(int line)
    {
        rig.m().SET_PON = 1;
        rig.m().EXECUTING_LIST_LINE = line;
    }

    testsupport::AppRig rig;
};

QStringList all(const char* text)
{
    return QStringList(4, QLatin1String(text));
}

} // namespace

TEST_F(RegisterOperationsTest, EveryOperationFromOneStateChangesOnlyItsDestination)
{
    const struct
    {
        int index;
        int destination; // 4: MREG
        const char* expected;
    } cases[] = {
        // Additions: {0,1} 1200, {0,2} 1030, {0,3} 1004, {1,2} 230, {1,3} 204, {2,3} 34.
        {1, 0, "1200"},
        {2, 0, "1030"},
        {3, 0, "1004"},
        {4, 0, "230"},
        {5, 0, "204"},
        {6, 0, "34"},
        {8, 1, "1200"},
        {9, 1, "230"},
        {10, 1, "204"},
        {11, 1, "1030"},
        {12, 1, "1004"},
        {13, 1, "34"},
        {15, 2, "1030"},
        {16, 2, "230"},
        {17, 2, "34"},
        {18, 2, "1200"},
        {19, 2, "1004"},
        {20, 2, "204"},
        {22, 3, "1004"},
        {23, 3, "204"},
        {24, 3, "34"},
        {25, 3, "1200"},
        {26, 3, "1030"},
        {27, 3, "230"},
        // Logic with MREG 255: and, or, xor.
        {81, 0, "232"},
        {82, 0, "1023"},
        {83, 0, "791"},
        {84, 1, "200"},
        {85, 1, "255"},
        {86, 1, "55"},
        {87, 2, "30"},
        {88, 2, "255"},
        {89, 2, "225"},
        {90, 3, "4"},
        {91, 3, "255"},
        {92, 3, "251"},
        // Clears.
        {94, 0, "0"},
        {95, 1, "0"},
        {96, 2, "0"},
        {97, 3, "0"},
        {98, 4, "0"},
    };
    const char* differences[12] = {"800", "970",        "996",        "4294966496",
                                   "170", "196",        "4294966326", "4294967126",
                                   "26",  "4294966300", "4294967100", "4294967270"};
    std::vector<std::tuple<int, int, QString>> all;
    for (const auto& c : cases)
        all.emplace_back(c.index, c.destination, QLatin1String(c.expected));
    for (int d = 0; d < 4; ++d)
        for (int k = 0; k < 12; ++k)
            all.emplace_back(13 * d + 29 + k, d, QLatin1String(differences[k]));

    const QStringList before = {QStringLiteral("1000"), QStringLiteral("200"), QStringLiteral("30"),
                                QStringLiteral("4"), QStringLiteral("255")};
    for (const auto& [index, destination, expected] : all) {
        standardState();
        choose(index);
        const QStringList now = {decimal(0), decimal(1), decimal(2), decimal(3), field(MregDecimal).text()};
        QStringList want = before;
        want[destination] = expected;
        EXPECT_EQ(now, want) << index;
        EXPECT_EQ(popup("PopupMenu76").listIndex(), 0) << index;
    }
    EXPECT_EQ(script().listCount(), 0);
}

TEST_F(RegisterOperationsTest, TheResultGoesIntoThePlayingRowInHex)
{
    addRows(10);
    const struct
    {
        int index;
        const char* rdat;
    } cases[] = {{1, "4B0"}, {32, "FFFFFCE0"}, {40, "FFFFFFE6"}, {82, "3FF"}, {94, "0"}};
    for (const auto& c : cases) {
        standardState();
        playOn(4);
        choose(c.index);
        EXPECT_EQ(script().cell(4, 6), QLatin1String(c.rdat)) << c.index;
        rig.m().SET_PON = 0;
    }
}

TEST_F(RegisterOperationsTest, WrapsAndKeepsTheWholeResultWhateverTheWidth)
{
    set(0, 3, QStringLiteral("4294967295"));
    set(1, 3, QStringLiteral("1"));
    choose(1);
    EXPECT_EQ(decimal(0), QStringLiteral("0"));
    EXPECT_EQ(bytes(0), all("00"));

    set(0, 3, QStringLiteral("5"));
    set(1, 3, QStringLiteral("7"));
    addRows(1);
    playOn(0);
    choose(29); // TREG0 = TREG0 - TREG1
    EXPECT_EQ(decimal(0), QStringLiteral("4294967294"));
    EXPECT_EQ(script().cell(0, 6), QStringLiteral("FFFFFFFE"));
    rig.m().SET_PON = 0;

    set(0, 1, QStringLiteral("200"));
    set(1, 3, QStringLiteral("100"));
    choose(1);
    EXPECT_EQ(decimal(0), QStringLiteral("300"));
    EXPECT_EQ(bytes(0), QStringList({"00", "00", "00", "2C"}));
}

TEST_F(RegisterOperationsTest, OperandTextsReadAsNumbersAndStayAsTyped)
{
    set(1, 3, QStringLiteral("1"));
    set(2, 3, QStringLiteral("0"));
    field(Tregs[0].decimal).setText(QStringLiteral("-1")); // typed, never confirmed
    choose(1);                                             // TREG0 = TREG0 + TREG1
    EXPECT_EQ(decimal(0), QStringLiteral("0"));

    field(Tregs[1].decimal).setText(QStringLiteral("12.9"));
    choose(4); // TREG0 = TREG1 + TREG2
    EXPECT_EQ(decimal(0), QStringLiteral("12"));
    EXPECT_EQ(decimal(1), QStringLiteral("12.9"));

    field(Tregs[1].decimal).setText(QStringLiteral("abc"));
    field(Tregs[2].decimal).setText(QStringLiteral("7"));
    choose(4);
    EXPECT_EQ(decimal(0), QStringLiteral("7"));
    EXPECT_EQ(decimal(1), QStringLiteral("abc"));

    field(Tregs[1].decimal).setText(QStringLiteral("1e999"));
    field(Tregs[2].decimal).setText(QString());
    choose(4);
    EXPECT_EQ(decimal(0), QStringLiteral("0"));
}

TEST_F(RegisterOperationsTest, MaskIsReadWhenTheOperationRunsAndMregClearsItsBytes)
{
    set(0, 3, QStringLiteral("255"));
    field(MregDecimal).setText(QStringLiteral("12.9")); // unconfirmed
    choose(81);
    EXPECT_EQ(decimal(0), QStringLiteral("12"));
    field(MregDecimal).setText(QStringLiteral("4294967296"));
    choose(82);
    EXPECT_EQ(decimal(0), QStringLiteral("12"));
    field(MregDecimal).setText(QStringLiteral("-1"));
    choose(83);
    EXPECT_EQ(decimal(0), QStringLiteral("4294967283"));

    setMask(QStringLiteral("4294967295"));
    EXPECT_EQ(bytes(MregBytes), all("FF"));
    choose(98);
    EXPECT_EQ(field(MregDecimal).text(), QStringLiteral("0"));
    EXPECT_EQ(bytes(MregBytes), all("00"));
    EXPECT_EQ(decimal(0), QStringLiteral("4294967283"));
}

TEST_F(RegisterOperationsTest, EveryFiringRefreshesAllFourRegistersByTheirOwnWidth)
{
    popup(Tregs[0].width).setListIndex(2);
    popup(Tregs[1].width).setListIndex(1);
    popup(Tregs[2].width).setListIndex(3);
    // Typed, never confirmed: the refresh takes them as they stand.
    field(Tregs[0].decimal).setText(QStringLiteral("70000"));
    field(Tregs[1].decimal).setText(QStringLiteral("300"));
    field(Tregs[2].decimal).setText(QStringLiteral("4294967296"));
    field(Tregs[3].decimal).setText(QStringLiteral("9")); // at "Width": its bytes are not written
    field(Tregs[3].bytes[3]).setText(QStringLiteral("AB"));
    choose(7); // a separator
    EXPECT_EQ(bytes(0), QStringList({"00", "00", "11", "70"}));
    EXPECT_EQ(decimal(0), QStringLiteral("70000"));
    EXPECT_EQ(bytes(1), QStringList({"00", "00", "00", "2C"}));
    EXPECT_EQ(bytes(2), all("00"));
    EXPECT_EQ(bytes(3), QStringList({"00", "00", "00", "AB"}));
    const char* texts[4] = {"70000", "300", "4294967296", "9"};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(rig.m().*Tregs[r].previous, QLatin1String(texts[r])) << r;

    field(Tregs[2].decimal).setText(QStringLiteral("-1"));
    popup("PopupMenu76").setListIndex(-1); // no item: the reset's nested run refreshes too
    EXPECT_EQ(bytes(2), all("FF"));
    field(Tregs[2].decimal).setText(QStringLiteral("12.9"));
    choose(14);
    EXPECT_EQ(bytes(2), QStringList({"00", "00", "00", "0C"}));
    EXPECT_EQ(rig.m().Prebious_val_str_Treg2, QStringLiteral("12.9"));
    EXPECT_EQ(script().listCount(), 0);
}

TEST_F(RegisterOperationsTest, RecordedOperationCarriesItsResult)
{
    standardState();
    testsupport::recordOn(rig);
    rig.fakes.clock.advance(9);
    choose(85);
    ASSERT_EQ(script().listCount(), 1);
    QStringList want = testsupport::recordedRow(QStringLiteral("TREG1_=_TREG1_or_MaskREG"),
                                                QStringLiteral("85"), QStringLiteral("9"), Group2);
    want[6] = QStringLiteral("FF");
    EXPECT_EQ(row(0), want);
    EXPECT_EQ(rig.m().Selected_Line, 0);
    EXPECT_EQ(rig.m().Temp_TICK_Time, double(rig.fakes.clock.ticks()));

    choose(93); // a separator records nothing
    choose(0);  // nor the heading
    EXPECT_EQ(script().listCount(), 1);
    rig.fakes.clock.advance(3);
    choose(98);
    ASSERT_EQ(script().listCount(), 2);
    want = testsupport::recordedRow(QStringLiteral("MREG_=_0"), QStringLiteral("98"), QStringLiteral("3"),
                                    Group2);
    want[6] = QStringLiteral("0");
    EXPECT_EQ(row(1), want);
    EXPECT_EQ(row(0)[6], QStringLiteral("FF"));
}

TEST_F(RegisterOperationsTest, WriteBackOnlyIntoTheRowAPlayStandsOn)
{
    addRows(10);
    set(0, 3, QStringLiteral("7"));
    set(1, 3, QStringLiteral("5"));
    QList<QStringList> before;
    for (int r = 0; r < 10; ++r)
        before << row(r);
    playOn(7);
    choose(45); // "TREG1_=_TREG1_-_TREG0", as a replay of row 7 sets it
    EXPECT_EQ(decimal(1), QStringLiteral("4294967294"));
    for (int r = 0; r < 10; ++r) {
        QStringList want = before[r];
        if (r == 7)
            want[6] = QStringLiteral("FFFFFFFE");
        EXPECT_EQ(row(r), want) << r;
    }
    EXPECT_EQ(script().listCount(), 10);

    // Not playing: no cell is written, whatever row the play last stood on.
    rig.m().SET_PON = 0;
    rig.m().EXECUTING_LIST_LINE = 2;
    choose(1);
    EXPECT_EQ(row(2), before[2]);
    // Playing with the row past the list: nothing written, nothing fails.
    playOn(10);
    choose(1);
    EXPECT_EQ(script().listCount(), 10);
    playOn(-1);
    choose(1);
    EXPECT_EQ(script().listCount(), 10);
    EXPECT_EQ(row(0), before[0]);
}
