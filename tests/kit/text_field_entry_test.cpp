// Whether a field's text has been through its entry: the user's edits against Return, Tab, the
// program's writes and the handler's refusals.
#include "KitFixture.h"

#include "kit/TextField.h"

#include <QLineEdit>
#include <QTest>

namespace {

const QString Return = QString(QChar(13));
const QString Tab = QString(QChar(9));

class TextFieldEntry : public KitFixture
{
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        // Refuses any text holding an "x", as an entry handler refuses a bad byte.
        handlers.add(QStringLiteral("TextField1_KeyDown"), [this](kit::Control& c, const kit::EventArgs& a) {
            auto& f = static_cast<kit::TextField&>(c);
            if (!kit::TextField::endsEntry(a.key))
                return false;
            log << f.text();
            if (f.text().contains(QLatin1Char('x')))
                f.refuseEntry();
            // Held still: the key itself is refused, whatever the text.
            if (f.text().contains(QLatin1Char('h')))
                f.refuseKey();
            return false;
        });
        build({{"TextField1", kit::Kind::TextField, "", 0, 10, 10, 80, 22, "5", "", "KeyDown"}});
    }
    kit::TextField& field() { return form->get<kit::TextField>(QStringLiteral("TextField1")); }
};

} // namespace

TEST_F(TextFieldEntry, TheUsersEditsStayUnconfirmedUntilAnEntryOrTheProgramSettlesThem)
{
    auto& f = field();
    EXPECT_FALSE(f.unconfirmed()) << "the design text";
    EXPECT_TRUE(f.confirm());
    EXPECT_TRUE(log.isEmpty()) << "nothing to confirm runs nothing";

    canvas->show();
    auto* edit = static_cast<QLineEdit*>(f.widget());
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("12"));
    EXPECT_TRUE(f.unconfirmed()) << "typed at the keyboard";
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_TRUE(f.unconfirmed());
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(f.unconfirmed());
    EXPECT_EQ(log, QStringList{"51"});

    f.typeKey(QStringLiteral("3"));
    EXPECT_TRUE(f.unconfirmed()) << "typed by typeKey";
    f.typeKey(Tab);
    EXPECT_FALSE(f.unconfirmed());

    f.typeKey(QStringLiteral("4"));
    f.setText(QStringLiteral("9"));
    EXPECT_FALSE(f.unconfirmed()) << "a text the program writes";

    log.clear();
    f.typeKey(QStringLiteral("7"));
    EXPECT_TRUE(f.confirm());
    EXPECT_TRUE(f.confirm());
    EXPECT_EQ(log, QStringList{"97"}) << "confirm runs what Return runs, once";
}

TEST_F(TextFieldEntry, ARefusedEntryStaysUnconfirmedAndEveryConfirmRefusesItAgain)
{
    auto& f = field();
    f.typeKey(QStringLiteral("x"));
    f.typeKey(Return);
    EXPECT_TRUE(f.unconfirmed());
    EXPECT_FALSE(f.confirm());
    EXPECT_FALSE(f.confirm());
    EXPECT_EQ(log, (QStringList{"5x", "5x", "5x"}));

    f.setText(QStringLiteral("6"));
    f.typeKey(QStringLiteral("y"));
    EXPECT_TRUE(f.confirm());
    EXPECT_FALSE(f.unconfirmed());
}

// A key refused before the text is judged leaves the field as the key found it: a typed text still
// to be taken, a text the program wrote confirmed.
TEST_F(TextFieldEntry, ARefusedKeyLeavesTheFieldAsItWas)
{
    auto& f = field();
    f.typeKey(QStringLiteral("h"));
    for (const QString& key : {Return, Tab}) {
        f.typeKey(key);
        EXPECT_TRUE(f.unconfirmed()) << "typed";
    }
    f.setText(QStringLiteral("h"));
    for (const QString& key : {Return, Tab}) {
        f.typeKey(key);
        EXPECT_FALSE(f.unconfirmed()) << "written by the program";
    }
}

TEST_F(KitFixture, AFieldTheUserChangedLaterCarriesTheLargerEditStamp)
{
    build({{"TextField1", kit::Kind::TextField, "", 0, 10, 10, 80, 22, "5", "", ""},
           {"TextField2", kit::Kind::TextField, "", 0, 10, 40, 80, 22, "6", "", ""}});
    auto& first = form->get<kit::TextField>(QStringLiteral("TextField1"));
    auto& second = form->get<kit::TextField>(QStringLiteral("TextField2"));
    EXPECT_EQ(first.editStamp(), 0u) << "never changed by the user";

    first.typeKey(QStringLiteral("1"));
    second.typeKey(QStringLiteral("2"));
    EXPECT_GT(second.editStamp(), first.editStamp());
    first.typeKey(QStringLiteral("3"));
    EXPECT_GT(first.editStamp(), second.editStamp());

    // Neither the program's writes nor an entry's end is the user's change.
    const quint64 stamp = first.editStamp();
    first.setText(QStringLiteral("9"));
    first.typeKey(Return);
    second.typeKey(QStringLiteral("4"));
    second.setText(QStringLiteral("8"));
    EXPECT_EQ(first.editStamp(), stamp);
    EXPECT_GT(second.editStamp(), stamp);
}

// What lets a list of entries tell a field whose entry ran inside another's from one only written.
TEST_F(TextFieldEntry, AnEntrysEndStampsTheFieldOnTheEditClockTakenOrRefused)
{
    auto& f = field();
    EXPECT_EQ(f.entryStamp(), 0u) << "no entry has ended";

    f.typeKey(QStringLiteral("1"));
    f.setText(QStringLiteral("2"));
    EXPECT_TRUE(f.confirm());
    EXPECT_EQ(f.entryStamp(), 0u) << "neither a change nor a write nor a confirm of nothing";

    for (const QString& key : {Return, Tab}) {
        f.typeKey(QStringLiteral("3"));
        const quint64 edited = f.editStamp();
        EXPECT_EQ(kit::TextField::lastStamp(), edited);
        f.typeKey(key);
        EXPECT_GT(f.entryStamp(), edited);
        EXPECT_EQ(kit::TextField::lastStamp(), f.entryStamp());
    }

    f.typeKey(QStringLiteral("x"));
    const quint64 edited = f.editStamp();
    EXPECT_FALSE(f.confirm());
    EXPECT_GT(f.entryStamp(), edited) << "a refused entry has ended too";
    const quint64 refused = f.entryStamp();
    EXPECT_FALSE(f.confirm());
    EXPECT_GT(f.entryStamp(), refused);
}
