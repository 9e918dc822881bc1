/*
 * Opens real message boxes and checks what the user would read in them. message() does not return
 * until its modal box is dismissed, so a timer is started beforehand; its callback runs in the
 * box's own event loop, notes what the label shows and closes the dialog. The static helpers are
 * checked without a box: displayText() for turning carriage returns into line feeds, brokenLines()
 * for where it breaks a text to fit a pixel width. The fonts and widgets need a running
 * QApplication.
 */
#include "platform/MessageDialog.h"
#include "platform/QtDialogs.h"
#include "script/MessageQuote.h"
#include "script/play/PlayTexts.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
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

// A carriage return with a line feed is one break, while two carriage returns are two and keep the
// empty line between them. A break at the very end is kept as well.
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
        // Until the box is up there is no active modal widget, and the timer simply tries again 10
        // ms later.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            // The box may have other labels, so the one wanted is found by a word of the message.
            if (label->text().contains(QLatin1String("Reading"))) {
                labelTexts.append(label->text());
                // As plain text the <b> tags are shown as typed; as rich text they would vanish
                // and make the word bold.
                plain = label->textFormat() == Qt::PlainText;
            }
        }
        dismissed = true;
        poll.stop();
        // Ends the dialog's event loop, which lets the message() call below return.
        dialog->done(0);
    });
    poll.start(10);

    platform::QtDialogs dialogs;
    dialogs.message(QStringLiteral("Reading <b>register</b>\rfailed"));

    // Stays false if message() came back without a modal box ever having been seen.
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(labelTexts, QStringList{QStringLiteral("Reading <b>register</b>\nfailed")});
    EXPECT_TRUE(plain);
}

// The box as the user sees it: the dialog the message opened, looked at from its own event loop.
struct ShownBox
{
    QString labelText;
    QRect labelGeometry;
    QRect boxRect;
    QSize needed; // what the label says its text takes
    QSize room;   // what the label has for it
};

// Shows the text in a real box, measures it there and closes it. The measuring is done in the
// timer callback because the dialog is laid out and visible only while message() is still running.
ShownBox showAndLook(const QString& text)
{
    ShownBox shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QList<const QLabel*> labels;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                labels.append(label);
        // With no text label, or more than one, the result keeps its empty labelText, and the
        // caller's first assertion reports it.
        if (labels.size() == 1) {
            const QLabel* label = labels.first();
            shown.labelText = label->text();
            shown.labelGeometry = label->geometry();
            shown.boxRect = dialog->rect();
            // A label that wraps needs its height for its width; one that does not, its size hint.
            shown.needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                             : label->sizeHint();
            shown.room = label->size();
        }
        poll.stop();
        dialog->done(0);
    });
    poll.start(10);
    platform::QtDialogs().message(text);
    return shown;
}

// The box may put a line break where the text had a blank, or inside a long run. With both
// removed, two texts compare equal if no other character was lost, added or moved.
QString withoutBreaks(QString text)
{
    return text.remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
}

struct LongTextCase
{
    const char* name;
    QString text;
};

void PrintTo(const LongTextCase& c, std::ostream* os)
{
    *os << c.name;
}

// A message quoting a command of the given length, either one unbroken run of A or with blanks at
// 7, 18, 29 and so on, which leaves words of ten letters after the first of seven.
QString quotedCommand(int length, bool withBlanks)
{
    QString command(length, QLatin1Char('A'));
    if (withBlanks)
        for (int i = 7; i < command.size(); i += 11)
            command[i] = QLatin1Char(' ');
    return script::play::PlayTexts::unrecognisedGroupMessage(command, 12);
}

// Runs without a blank, which have to be broken inside, stand beside texts with blanks and a short
// one that needs little room. The Japanese line is 120 equal characters, followed by an empty line
// and a last line.
const LongTextCase longTexts[] = {
    {"QuoteJustOverALine", quotedCommand(100, false)},
    {"QuoteOfTheMostQuoted", quotedCommand(200, false)},
    {"QuoteCut", quotedCommand(250, false)},
    {"QuoteWithBlanks", quotedCommand(200, true)},
    {"ShortQuote", script::play::PlayTexts::unrecognisedGroupMessage(QStringLiteral("Bogus_group"), 3)},
    {"LongLineOfJapanese", QString(120, QChar(0x30B9)) + QStringLiteral("\r\r最後の行")},
};

class QtDialogsLongTextTest : public ::testing::TestWithParam<LongTextCase>
{
};

// However long a quote runs, the box is as tall and as wide as its text: no line is cut.
TEST_P(QtDialogsLongTextTest, TheBoxShowsEveryLineWhole)
{
    const ShownBox shown = showAndLook(GetParam().text);

    ASSERT_FALSE(shown.labelText.isEmpty());
    EXPECT_EQ(withoutBreaks(shown.labelText),
              withoutBreaks(platform::QtDialogs::displayText(GetParam().text)));
    // Needing more height than the label has would mean lines cut off at the bottom.
    EXPECT_LE(shown.needed.height(), shown.room.height()) << shown.labelText.toStdString();
    EXPECT_LE(shown.needed.width(), shown.room.width()) << shown.labelText.toStdString();
    EXPECT_TRUE(shown.boxRect.contains(shown.labelGeometry));
    // A long run is broken rather than widening the box (a pixel's rounding aside).
    EXPECT_LE(shown.labelGeometry.width(), platform::MessageDialog::MaxTextWidth + 1);
    // Every message here closes with one of these two sentences, so finding it shows that the end
    // of the text reached the label.
    EXPECT_TRUE(shown.labelText.endsWith(QStringLiteral("確認してみて下さい。")) ||
                shown.labelText.endsWith(QStringLiteral("最後の行")));
}

INSTANTIATE_TEST_SUITE_P(Texts, QtDialogsLongTextTest, ::testing::ValuesIn(longTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// The room is given as a sample text, not in pixels, because the width of a text depends on the
// font in use; the test measures it when it runs.
struct BreakCase
{
    const char* name;
    QString text;
    QString room; // the width: what this text takes, and a little more
    QString broken;
};

void PrintTo(const BreakCase& c, std::ostream* os)
{
    *os << c.name;
}

// In "one two three" the room would hold "one two th", but the break goes back to the blank, which
// it replaces. The ten zeros have no blank, so they are cut wherever the room ends: 4, 4 and 2.
const BreakCase breakCases[] = {
    {"FitsAsItIs", QStringLiteral("one two"), QStringLiteral("one two"), QStringLiteral("one two")},
    {"AtTheBlank", QStringLiteral("one two three"), QStringLiteral("one two th"),
     QStringLiteral("one two\nthree")},
    {"AnywhereInALongRun", QStringLiteral("0000000000"), QStringLiteral("0000"),
     QStringLiteral("0000\n0000\n00")},
    {"LineBreaksStay", QStringLiteral("one\n\ntwo"), QStringLiteral("one"), QStringLiteral("one\n\ntwo")},
    {"Empty", QString(), QStringLiteral("0"), QString()},
};

class BrokenLinesTest : public ::testing::TestWithParam<BreakCase>
{
};

TEST_P(BrokenLinesTest, BreaksAtABlankElseAnywhere)
{
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    // The extra third of a zero absorbs rounding in the measured widths and is too little for one
    // more character: room for "0000" still does not take a fifth zero.
    const int width =
        metrics.horizontalAdvance(GetParam().room) + metrics.horizontalAdvance(QLatin1Char('0')) / 3;
    EXPECT_EQ(platform::MessageDialog::brokenLines(GetParam().text, font, width), GetParam().broken);
}

INSTANTIATE_TEST_SUITE_P(Texts, BrokenLinesTest, ::testing::ValuesIn(breakCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
