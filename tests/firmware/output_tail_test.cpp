#include "firmware/OutputTail.h"

#include <QString>

#include <gtest/gtest.h>

#include <ostream>

using firmware::OutputTail;

namespace {

struct TailCase
{
    const char* name;
    const char* text;
    int kept;
    int step;
    int dropped;
};

void PrintTo(const TailCase& c, std::ostream* os)
{
    *os << c.name;
}

// Line starts of `text`, as the box finds them.
int lineStartFrom(const QString& text, int position)
{
    if (position == 0 || text.at(position - 1) == QLatin1Char('\n'))
        return position;
    const qsizetype end = text.indexOf(QLatin1Char('\n'), position);
    return end < 0 ? int(text.size()) : int(end) + 1;
}

const TailCase tailCases[] = {
    {"WithinKeptAndStep", "aaaa\nbbbb\ncc", 8, 4, 0},
    {"CutMovesOnToTheNextLine", "aaaa\nbbbb\ncccc\n", 8, 4, 10},
    {"CutAtALineStartStaysThere", "aaaaaa\nbbbbbbb\n", 8, 4, 7},
    {"LineStartTooFarCutsMidLine", "a\nbbbbbbbbbbbbb\nc\n", 8, 4, 10},
    {"LastLineIsNeverCutAtItsEnd", "aaaaaaaaaaaaa", 8, 4, 5},
};

class OutputTailTest : public ::testing::TestWithParam<TailCase>
{
};

TEST_P(OutputTailTest, DropsAllButTheLastKeptFromALineStartNearBy)
{
    const TailCase& c = GetParam();
    const QString text = QString::fromLatin1(c.text);
    const int dropped = OutputTail::dropCount(
        int(text.size()), [&text](int position) { return lineStartFrom(text, position); }, c.kept, c.step);
    EXPECT_EQ(dropped, c.dropped);
    if (dropped > 0) {
        EXPECT_LE(text.size() - dropped, c.kept) << "what is kept is bounded";
        EXPECT_GE(text.size() - dropped, c.kept - c.step) << "and not much less";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputTailTest, ::testing::ValuesIn(tailCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
