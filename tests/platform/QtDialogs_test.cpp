#include "platform/QtDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct DisplayCase
{
    const char* name;
    QString text;
    QString shown;
};

void PrintTo(const DisplayCase& c, std::ostream* os)
{
    *os << c.name;
}

const DisplayCase displayCases[] = {
    {"SingleLine", QStringLiteral("Board found"), QStringLiteral("Board found")},
    {"CarriageReturn", QStringLiteral("one\rtwo"), QStringLiteral("one\ntwo")},
    {"CarriageReturnLineFeed", QStringLiteral("one\r\ntwo"), QStringLiteral("one\ntwo")},
    {"LineFeedKept", QStringLiteral("one\ntwo"), QStringLiteral("one\ntwo")},
    {"EmptyLineBetween", QStringLiteral("one\r\rtwo"), QStringLiteral("one\n\ntwo")},
    {"TrailingBreak", QStringLiteral("end\r"), QStringLiteral("end\n")},
};

class QtDialogsDisplayTest : public ::testing::TestWithParam<DisplayCase>
{
};

TEST_P(QtDialogsDisplayTest, CarriageReturnsBecomeLineBreaks)
{
    EXPECT_EQ(platform::QtDialogs::displayText(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, QtDialogsDisplayTest, ::testing::ValuesIn(displayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QtDialogsTest, MessageShowsTextLiterallyAndWaitsForTheUser)
{
    QStringList labelTexts;
    bool plain = false;
    bool dismissed = false;
    // The box is modal; look at it from the event loop it runs, then dismiss it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->text().contains(QLatin1String("Reading"))) {
                labelTexts.append(label->text());
                plain = label->textFormat() == Qt::PlainText;
            }
        }
        dismissed = true;
        poll.stop();
        dialog->done(0);
    });
    poll.start(10);

    platform::QtDialogs dialogs;
    dialogs.message(QStringLiteral("Reading <b>register</b>\rfailed"));

    EXPECT_TRUE(dismissed);
    EXPECT_EQ(labelTexts, QStringList{QStringLiteral("Reading <b>register</b>\nfailed")});
    EXPECT_TRUE(plain);
}

} // namespace
