// Which part of a text too wide for its field the field shows: the start of what the program
// writes, as a read-out is read; the latest end of a log; and the end where the user types on.
#include "KitFixture.h"

#include "kit/TextField.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <vector>

namespace {

using ShowFrom = kit::TextField::ShowFrom;

const QString Number = QStringLiteral("49.408712901503");

class TextFieldShownPart : public KitFixture
{
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        // A read-out as the duty's, and a field the user types into; both narrower than Number.
        build({
            {"TextField1", kit::Kind::TextField, "", 0, 10, 10, 52, 20, "100", "ReadOnly=true Alignment=3",
             ""},
            {"TextField2", kit::Kind::TextField, "", 0, 10, 40, 52, 20, "65535", "Alignment=3", ""},
        });
        canvas->show();
        QCoreApplication::processEvents();
    }

    kit::TextField& field(const char* name) { return form->get<kit::TextField>(name); }
    QLineEdit* edit(const char* name) { return static_cast<QLineEdit*>(field(name).widget()); }
    // "start" or "end" for a text wider than the field, by where the drawn field puts its cursor.
    std::string shown(const char* name)
    {
        QLineEdit* e = edit(name);
        if (e->fontMetrics().horizontalAdvance(e->text()) <= e->width())
            return "whole";
        e->grab();
        const int x = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
        if (e->cursorPosition() == 0 && x < e->width() / 4)
            return "start";
        if (e->cursorPosition() == e->text().size() && x > e->width() / 2)
            return "end";
        return "cursor " + std::to_string(e->cursorPosition()) + " at x " + std::to_string(x);
    }
};

} // namespace

TEST_F(TextFieldShownPart, TheProgramsTextShowsItsStartALogItsEnd)
{
    bool busy = false;
    const QString log = QString(600, QLatin1Char('7'));
    struct Case
    {
        const char* what;
        std::function<void(kit::TextField&)> write;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"a number", [](kit::TextField& f) { f.setText(Number); }, "start"},
        {"a number once more", [](kit::TextField& f) { f.setText(Number); }, "start"},
        {"a log", [&log](kit::TextField& f) { f.setText(log, ShowFrom::End); }, "end"},
        {"a log appended to", [](kit::TextField& f) { f.appendText(QStringLiteral("30F005A5BD ")); }, "end"},
        {"a number after a log", [](kit::TextField& f) { f.setText(Number); }, "start"},
        {"appended to a number", [](kit::TextField& f) { f.appendText(QStringLiteral(" 31")); }, "end"},
        {"a number while the screen lags",
         [&](kit::TextField& f) {
             busy = true;
             form->holdDisplayWhile([&busy] { return busy; });
             f.setText(Number);
             EXPECT_EQ(f.selStart(), 0) << "where showing it will put the cursor";
             form->refreshDisplay(kit::Form::Refresh::AtRate);
         },
         "start"},
        {"a long number while the screen lags",
         [&](kit::TextField& f) {
             f.setText(log);
             form->refreshDisplay(kit::Form::Refresh::AtRate);
         },
         "start"},
        {"a log while the screen lags",
         [&](kit::TextField& f) {
             f.setText(log, ShowFrom::End);
             f.appendText(QStringLiteral("FF "));
             EXPECT_EQ(f.selStart(), log.size() + 3);
             form->refreshDisplay(kit::Form::Refresh::AtRate);
             busy = false;
             form->holdDisplayWhile(nullptr);
         },
         "end"},
    };
    for (const char* name : {"TextField1", "TextField2"})
        for (const Case& c : cases) {
            c.write(field(name));
            EXPECT_EQ(shown(name), c.shown) << name << ": " << c.what;
        }
}

// A user who comes to a field showing the start of the program's text types on at its end, as
// before; a click puts the cursor where it lands; in a field the user is in, the program's text
// shows its end.
TEST_F(TextFieldShownPart, TheUserTypesOnAtTheEnd)
{
    auto& f = field("TextField2");
    QLineEdit* e = edit("TextField2");
    struct Case
    {
        const char* what;
        std::function<void()> type;
        QString text;
    };
    const std::vector<Case> cases = {
        {"a key", [e] { QTest::keyClick(e, Qt::Key_9); }, Number + QLatin1Char('9')},
        {"a key by the kit", [&f] { f.typeKey(QStringLiteral("9")); }, Number + QLatin1Char('9')},
        {"Backspace", [e] { QTest::keyClick(e, Qt::Key_Backspace); }, Number.chopped(1)},
        {"a key after the focus came",
         [e] {
             e->setFocus(Qt::OtherFocusReason);
             QCoreApplication::processEvents();
             QTest::keyClick(e, Qt::Key_9);
             e->clearFocus();
         },
         Number + QLatin1Char('9')},
        {"a key after a click at the start",
         [e] {
             QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(3, e->height() / 2));
             QTest::keyClick(e, Qt::Key_9);
             e->clearFocus();
         },
         QLatin1Char('9') + Number},
    };
    for (const Case& c : cases) {
        f.setText(Number);
        ASSERT_EQ(shown("TextField2"), "start") << c.what;
        c.type();
        EXPECT_EQ(f.text(), c.text) << c.what;
    }

    e->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(e->hasFocus());
    f.setText(Number);
    EXPECT_EQ(shown("TextField2"), "end") << "the user is in the field";
}

// A read-out the program fills looks as it did before the user came to it however the focus comes
// and goes, the whole of it or a part selected on the way for copying; a field the user types into
// is left at the end that Tab's selection shows, as before.
TEST_F(TextFieldShownPart, AReadOutLooksAsBeforeOnceTheFocusHasGone)
{
    QLineEdit* readOut = edit("TextField1");
    QLineEdit* entry = edit("TextField2");
    const QString log = Number + Number;
    const auto focusAt = [](QLineEdit* e) {
        e->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    };
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
        return [k, m] { QTest::keyClick(QApplication::focusWidget(), k, m); };
    };
    const auto click = [](QLineEdit* e, int x) {
        return [e, x] { QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(x, e->height() / 2)); };
    };
    struct Case
    {
        const char* what;
        const char* name;
        QString text;
        ShowFrom from;
        std::function<void()> come;
        QString selected; // while the field has the focus
        std::function<void()> go;
        const char* shown; // once it has gone
    };
    const int right = 48;
    const std::vector<Case> cases = {
        {"Tab in, Tab on", "TextField1", Number, ShowFrom::Start, key(Qt::Key_Tab), Number, key(Qt::Key_Tab),
         "start"},
        {"Backtab in, Backtab on", "TextField1", Number, ShowFrom::Start, key(Qt::Key_Backtab), Number,
         key(Qt::Key_Backtab), "start"},
        {"a click, Tab on", "TextField1", Number, ShowFrom::Start, click(readOut, right), QString(),
         key(Qt::Key_Tab), "start"},
        {"a click, the rest selected, a click elsewhere", "TextField1", Number, ShowFrom::Start,
         [&] {
             click(readOut, right)();
             key(Qt::Key_Home)();
             key(Qt::Key_End, Qt::ShiftModifier)();
         },
         Number, click(entry, 3), "start"},
        {"a log: Tab in, Tab on", "TextField1", log, ShowFrom::End, key(Qt::Key_Tab), log, key(Qt::Key_Tab),
         "end"},
        {"typed into: Tab in, Tab on", "TextField2", Number, ShowFrom::Start, key(Qt::Key_Tab), Number,
         key(Qt::Key_Tab), "end"},
    };
    for (const Case& c : cases) {
        kit::TextField& f = field(c.name);
        QLineEdit* e = edit(c.name);
        focusAt(e == readOut ? entry : readOut);
        f.setText(c.text, c.from);
        const QImage before = e->grab().toImage();
        const std::string shownBefore = shown(c.name);

        c.come();
        ASSERT_TRUE(e->hasFocus()) << c.what;
        EXPECT_EQ(e->selectedText(), c.selected) << c.what;
        c.go();
        ASSERT_FALSE(e->hasFocus()) << c.what;

        EXPECT_EQ(shown(c.name), c.shown) << c.what;
        if (std::string(c.shown) == shownBefore) {
            EXPECT_TRUE(e->grab().toImage() == before) << c.what;
        }
    }
}
