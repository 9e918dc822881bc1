#include "registers/RegisterCompare.h"

#include <gtest/gtest.h>

namespace {

using registers::RegisterCompare;
using Action = RegisterCompare::Action;
using Form = RegisterCompare::Form;

constexpr Action H = Action::Holds;
constexpr Action F = Action::Fails;

TEST(RegisterCompare, CopyModesAndModesWithoutAnItem)
{
    for (Form form : {Form::Value, Form::Text}) {
        EXPECT_EQ(RegisterCompare::judge(0, form, QStringLiteral("7F"), QStringLiteral("80")), Action::Copy);
        EXPECT_EQ(RegisterCompare::judge(1, form, QStringLiteral("7F"), QStringLiteral("80")), Action::Copy);
        for (int mode : {-1, 7, 100})
            EXPECT_EQ(RegisterCompare::judge(mode, form, QStringLiteral("7F"), QStringLiteral("80")),
                      Action::Nothing);
    }
}

TEST(RegisterCompare, ModesOnTwoHexDigitsAgreeInBothForms)
{
    struct Case
    {
        const char* field;
        const char* received;
        Action modes[5]; // 2 "=", 3 ">", 4 "<", 5 ">=", 6 "<="
    };
    const Case cases[] = {
        {"5A", "5A", {H, F, F, H, H}}, // equal: =, >= and <= hold
        {"7F", "80", {F, H, F, H, F}}, // received above the field
        {"80", "7F", {F, F, H, F, H}}, // received below the field
        {"0a", "0A", {H, F, F, H, H}}, // letter case ignored
        {"00", "FF", {F, H, F, H, F}}, {"FF", "00", {F, F, H, F, H}},
    };
    for (const Case& k : cases)
        for (int mode = 2; mode <= 6; ++mode)
            for (Form form : {Form::Value, Form::Text})
                EXPECT_EQ(
                    RegisterCompare::judge(mode, form, QLatin1String(k.field), QLatin1String(k.received)),
                    k.modes[mode - 2])
                    << k.field << " against " << k.received << " mode " << mode
                    << (form == Form::Value ? " value" : " text");
}

TEST(RegisterCompare, TextAndValueFormsPartOnOtherTexts)
{
    // Which of the modes 2 to 4 holds; the other two fail.
    struct Case
    {
        const char* field;
        const char* received;
        int textHolds;
        int valueHolds;
    };
    const Case cases[] = {
        {"0a", "0A", 2, 2}, {"5", "05", 4, 2}, {"0", "00", 3, 2},
        {"G5", "F0", 4, 3}, {"", "05", 3, 3},  {"123", "12", 4, 4},
    };
    for (const Case& k : cases)
        for (int mode = 2; mode <= 4; ++mode) {
            const QString field = QLatin1String(k.field);
            const QString rx = QLatin1String(k.received);
            EXPECT_EQ(RegisterCompare::judge(mode, Form::Text, field, rx), mode == k.textHolds ? H : F)
                << "text form: " << k.field << " against " << k.received << " mode " << mode;
            EXPECT_EQ(RegisterCompare::judge(mode, Form::Value, field, rx), mode == k.valueHolds ? H : F)
                << "value form: " << k.field << " against " << k.received << " mode " << mode;
        }

    // >= and <= compare values on every row: a single digit 5 meets 05 in both.
    for (Form form : {Form::Value, Form::Text}) {
        EXPECT_EQ(RegisterCompare::judge(5, form, QStringLiteral("5"), QStringLiteral("05")), H);
        EXPECT_EQ(RegisterCompare::judge(6, form, QStringLiteral("5"), QStringLiteral("05")), H);
        // An empty received text counts 0.
        EXPECT_EQ(RegisterCompare::judge(5, form, QStringLiteral("00"), QString()), H);
        EXPECT_EQ(RegisterCompare::judge(6, form, QStringLiteral("01"), QString()), H);
        EXPECT_EQ(RegisterCompare::judge(5, form, QStringLiteral("01"), QString()), F);
    }
}

TEST(RegisterCompare, RowZeroComparesByValueTheOthersByText)
{
    EXPECT_EQ(RegisterCompare::formOfRow(0), Form::Value);
    for (int row = 1; row < RegisterCompare::Rows; ++row)
        EXPECT_EQ(RegisterCompare::formOfRow(row), Form::Text) << row;
}

TEST(RegisterCompare, TextOrder)
{
    struct Case
    {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"", "", 0},     {"", "0", -1}, {"0", "00", -1},  {"00", "0", 1},   {"9", "A", -1}, {"a", "9", 1},
        {"ab", "AB", 0}, {"G", "F", 1}, {"F0", "G5", -1}, {"123", "12", 1}, {"5", "05", 1}, {"0a", "0B", -1},
    };
    for (const Case& k : cases) {
        const int order = RegisterCompare::textOrder(QLatin1String(k.a), QLatin1String(k.b));
        EXPECT_EQ((order > 0) - (order < 0), k.sign) << k.a << " against " << k.b;
    }
}

TEST(RegisterCompare, HexValueReadsUpToTheFirstNonDigit)
{
    struct Case
    {
        const char* text;
        quint64 value;
    };
    const Case cases[] = {
        {"", 0},
        {"G5", 0},
        {"5", 5},
        {"0a", 10},
        {"7F", 127},
        {"123", 291},
        {"12G4", 18},
        {" 12", 0},
        {"ffffffffffffffff", 0xFFFFFFFFFFFFFFFFull},
        {"1ffffffffffffffff", 0xFFFFFFFFFFFFFFFFull}, // too large: the largest value
    };
    for (const Case& k : cases)
        EXPECT_EQ(RegisterCompare::hexValue(QLatin1String(k.text)), k.value) << k.text;
}

TEST(RegisterCompare, VerdictBelongsInAScriptWhileRecordingOrPlaying)
{
    for (int mode = 0; mode <= 5; ++mode) {
        EXPECT_TRUE(RegisterCompare::inScript(1, mode)) << mode;
        EXPECT_EQ(RegisterCompare::inScript(0, mode), mode <= 3) << mode;
    }
    EXPECT_FALSE(RegisterCompare::inScript(0, -1));
}

TEST(RegisterCompare, FailCountGoesUpByOne)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0", "1"}, {"9", "10"}, {"41", "42"}, {"", "1"}, {"3 fails", "4"}, {" 7", "8"}, {"2.9", "3"},
    };
    for (const auto& [before, after] : cases)
        EXPECT_EQ(RegisterCompare::raisedFailCount(QLatin1String(before)), QLatin1String(after)) << before;
}

} // namespace
