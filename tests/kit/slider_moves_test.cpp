// A slider's moves by the user: ValueChanged follows every position, MoveEnded runs once a move
// is over, where it left another value than it found; nothing the program sets ends a move.
#include "KitFixture.h"

#include "kit/Slider.h"

#include <QKeyEvent>
#include <QSlider>
#include <QStyle>
#include <QWheelEvent>
#include <QStyleOptionSlider>
#include <QTest>

#include <functional>
#include <optional>
#include <vector>

namespace {

class SliderMoves : public KitFixture
{
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        handlers.add(QStringLiteral("Slider1_ValueChanged"), [this](kit::Control&, const kit::EventArgs&) {
            log << QStringLiteral("changed %1").arg(slider().value());
            return false;
        });
        handlers.add(QStringLiteral("Slider1_MoveBegan"), [this](kit::Control&, const kit::EventArgs&) {
            began << QStringLiteral("began %1").arg(slider().value());
            if (beganSets)
                slider().setValue(*beganSets);
            return false;
        });
        handlers.add(QStringLiteral("Slider1_MoveEnded"), [this](kit::Control&, const kit::EventArgs& a) {
            log << QStringLiteral("ended %1 %2..%3").arg(slider().value()).arg(a.low).arg(a.high);
            return false;
        });
        build({{"Slider1", kit::Kind::Slider, "", 0, 20, 20, 300, 24, "", props(),
                "ValueChanged MoveBegan MoveEnded"}});
        canvas->show();
        QCoreApplication::processEvents();
    }
    // The platform's own steps.
    virtual const char* props() const { return "Maximum=255"; }

    kit::Slider& slider() { return form->get<kit::Slider>("Slider1"); }
    QSlider* widget() { return static_cast<QSlider*>(slider().widget()); }
    QStyleOptionSlider option()
    {
        QStyleOptionSlider opt;
        opt.initFrom(widget());
        opt.orientation = Qt::Horizontal;
        opt.minimum = widget()->minimum();
        opt.maximum = widget()->maximum();
        opt.sliderPosition = widget()->sliderPosition();
        opt.sliderValue = widget()->value();
        opt.singleStep = widget()->singleStep();
        opt.pageStep = widget()->pageStep();
        opt.subControls = QStyle::SC_All;
        return opt;
    }
    QPoint handle()
    {
        const QStyleOptionSlider opt = option();
        return widget()
            ->style()
            ->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, widget())
            .center();
    }
    // The handle taken with the mouse, moved by each offset in turn and let go.
    void drag(const std::vector<int>& offsets)
    {
        const QPoint from = handle();
        QTest::mousePress(widget(), Qt::LeftButton, {}, from);
        for (int dx : offsets)
            QTest::mouseMove(widget(), from + QPoint(dx, 0));
        QTest::mouseRelease(widget(), Qt::LeftButton, {},
                            from + QPoint(offsets.empty() ? 0 : offsets.back(), 0));
    }
    QStringList ended() const { return log.filter(QStringLiteral("ended")); }
    QStringList began;            // the value each move found as it began
    std::optional<int> beganSets; // what MoveBegan sets the slider to
    void wheel(int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPoint at = handle();
        QWheelEvent event(at, widget()->mapToGlobal(at), {}, QPoint(0, 120 * notches), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(widget(), &event);
    }
    // `time` as the window system stamps it; a key a program makes has none.
    void sendKey(QEvent::Type type, Qt::Key key, bool repeat, quint64 time = 0)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        event.setTimestamp(time);
        QCoreApplication::sendEvent(widget(), &event);
    }
    // A key pressed and held down until it has repeated `repeats` times, as the keyboard repeats
    // it: a release and a press, both marked as repeats. Not let go.
    void holdKey(Qt::Key key, int repeats)
    {
        sendKey(QEvent::KeyPress, key, false);
        for (int i = 0; i < repeats; ++i) {
            sendKey(QEvent::KeyRelease, key, true);
            sendKey(QEvent::KeyPress, key, true);
        }
    }
};

// A slider made with the steps its design gives: none by a line, 20 by a page.
class DesignedSliderMoves : public SliderMoves
{
protected:
    const char* props() const override { return "Maximum=255 PageStep=20 LineStep=0"; }
};

} // namespace

TEST_F(SliderMoves, ADragEndsOnceWhereItIsLetGo)
{
    drag({40, 120, 200, 150});
    const int released = slider().value();
    ASSERT_GT(released, 0);
    ASSERT_GE(log.size(), 5) << "the value follows the handle while it moves";
    EXPECT_EQ(log.filter(QStringLiteral("changed")).size(), log.size() - 1);
    ASSERT_EQ(ended().size(), 1) << log.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(log.last().startsWith(QStringLiteral("ended %1 0..").arg(released)))
        << "last, from where the drag began: " << log.last().toStdString();
    const int highest = log.last().section(QStringLiteral(".."), 1).toInt();
    EXPECT_GT(highest, released) << "the drag went further than where it was let go";
    EXPECT_EQ(log.at(log.size() - 2), QStringLiteral("changed %1").arg(released));

    // A drag made by other means than the mouse is one move as well.
    slider().setValue(0, kit::Fire::Never);
    log.clear();
    widget()->setSliderDown(true);
    for (int position : {80, 60, 70})
        widget()->setSliderPosition(position);
    widget()->setSliderDown(false);
    EXPECT_EQ(log, (QStringList{"changed 80", "changed 60", "changed 70", "ended 70 0..80"}));
}

// A wheel step steps from where MoveBegan set the slider.
TEST_F(SliderMoves, AWheelStepStepsFromWhereMoveBeganSetTheSlider)
{
    wheel(1);
    const int step = slider().value();
    ASSERT_GT(step, 0);
    slider().setValue(0, kit::Fire::Never);
    log.clear();
    beganSets = 50;
    wheel(1);
    EXPECT_EQ(ended(), QStringList{QStringLiteral("ended %1 50..%1").arg(50 + step)});
}

TEST_F(SliderMoves, EachKeyStepIsAMoveOfItsOwn)
{
    widget()->setFocus();
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_End, Qt::Key_Right, Qt::Key_Left})
        QTest::keyClick(widget(), key);
    EXPECT_EQ(log, (QStringList{"changed 1", "ended 1 0..1", "changed 2", "ended 2 1..2", "changed 255",
                                "ended 255 2..255", "changed 254", "ended 254 254..255"}))
        << "the step at the end moves nothing";
}

TEST_F(SliderMoves, APressHeldOnTheTrackIsOneMove)
{
    const QPoint track = handle() + QPoint(200, 0);
    QTest::mousePress(widget(), Qt::LeftButton, {}, track);
    ASSERT_GT(slider().value(), 0) << "the press steps at once";
    EXPECT_TRUE(ended().isEmpty()) << "steps repeat while the press is held";
    QTest::mouseRelease(widget(), Qt::LeftButton, {}, track);
    EXPECT_EQ(ended(), QStringList{QStringLiteral("ended %1 0..%1").arg(slider().value())});
}

// Whatever the user does to the slider begins a move, and ends one where it changes the value, none
// where it leaves it; what the program sets begins and ends none.
TEST_F(SliderMoves, OnlyAChangeOfTheUsersEndsAMove)
{
    struct Case
    {
        const char* what;
        std::function<void()> act;
        bool ends;
        bool begins = true; // a move of the user's, changing or not
    };
    const std::vector<Case> cases = {
        {"a drag",
         [this] {
             drag({60, 120});
         },
         true},
        {"a drag back to where it began",
         [this] {
             drag({60, 120, 0});
         },
         false},
        {"a click on the handle", [this] { drag({}); }, false},
        {"a step of the wheel", [this] { wheel(1); }, true},
        {"a step against the end", [this] { QTest::keyClick(widget(), Qt::Key_Left); }, false},
        {"a wheel step against the end", [this] { wheel(-1); }, false},
        {"the program's value", [this] { slider().setValue(90); }, false, false},
        {"the program's value, handler forced", [this] { slider().setValue(120, kit::Fire::Always); }, false,
         false},
        {"the program's value, silent", [this] { slider().setValue(30, kit::Fire::Never); }, false, false},
    };
    for (const Case& c : cases) {
        slider().setValue(0, kit::Fire::Never);
        log.clear();
        began.clear();
        c.act();
        const QStringList expected =
            c.ends ? QStringList{QStringLiteral("ended %1 0..%2").arg(slider().value()).arg(slider().value())}
                   : QStringList{};
        EXPECT_EQ(ended(), expected) << c.what << ": " << log.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(began, c.begins ? QStringList{"began 0"} : QStringList{})
            << c.what << ", before any change";
    }
}

// Keys and the wheel step by the design's line step, none, the page keys and the track by its page
// step.
TEST_F(DesignedSliderMoves, StepsAsTheDesignSays)
{
    const auto keys = [this](std::vector<Qt::Key> keys) {
        return [this, keys] {
            for (Qt::Key key : keys) {
                sendKey(QEvent::KeyPress, key, false);
                sendKey(QEvent::KeyRelease, key, false);
            }
        };
    };
    struct Case
    {
        const char* what;
        std::function<void()> act;
        int value; // from 100
    };
    const std::vector<Case> cases = {
        {"arrows right", keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}), 100},
        {"arrows left, up and down", keys({Qt::Key_Left, Qt::Key_Up, Qt::Key_Down}), 100},
        {"the wheel", [this] { wheel(1), wheel(-2), wheel(3); }, 100},
        {"the wheel, Control held", [this] { wheel(1, Qt::ControlModifier); }, 100},
        {"the wheel, Shift held", [this] { wheel(-1, Qt::ShiftModifier); }, 100},
        {"Page Up", keys({Qt::Key_PageUp}), 120},
        {"Page Down", keys({Qt::Key_PageDown}), 80},
        {"a click on the track beyond the handle",
         [this] {
             const QPoint track = handle() + QPoint(100, 0);
             QTest::mouseClick(widget(), Qt::LeftButton, {}, track);
         },
         120},
        {"a click on the track before the handle",
         [this] {
             const QPoint track = handle() - QPoint(60, 0);
             QTest::mouseClick(widget(), Qt::LeftButton, {}, track);
         },
         80},
    };
    for (const Case& c : cases) {
        slider().setValue(100, kit::Fire::Never);
        log.clear();
        c.act();
        EXPECT_EQ(slider().value(), c.value) << c.what;
        const QStringList expected = c.value == 100 ? QStringList{}
                                                    : QStringList{QStringLiteral("ended %1 %2..%3")
                                                                      .arg(c.value)
                                                                      .arg(qMin(c.value, 100))
                                                                      .arg(qMax(c.value, 100))};
        EXPECT_EQ(ended(), expected) << c.what << ": " << log.join(QLatin1Char('|')).toStdString();
    }
}

// A move goes on from where MoveBegan set the slider: a step steps from there, a drag goes where it
// is dragged, and the move ends where it leaves another value than MoveBegan left.
TEST_F(DesignedSliderMoves, AMoveGoesOnFromWhereMoveBeganSetTheSlider)
{
    const auto key = [this](Qt::Key key) {
        return [this, key] {
            sendKey(QEvent::KeyPress, key, false);
            sendKey(QEvent::KeyRelease, key, false);
        };
    };
    struct Case
    {
        const char* what;
        std::function<void()> act;
        int set; // by MoveBegan, from 100
        QString ended;
    };
    const std::vector<Case> cases = {
        {"Page Up", key(Qt::Key_PageUp), 40, "ended 60 40..60"},
        {"Page Down, back to where the move found it", key(Qt::Key_PageDown), 120, "ended 100 100..120"},
        {"a click on the track beyond the handle, before the one MoveBegan set",
         [this] { QTest::mouseClick(widget(), Qt::LeftButton, {}, handle() + QPoint(30, 0)); }, 200,
         "ended 180 180..200"},
        {"a drag",
         [this] {
             widget()->setSliderDown(true);
             for (int position : {80, 70})
                 widget()->setSliderPosition(position);
             widget()->setSliderDown(false);
         },
         50, "ended 70 50..80"},
    };
    for (const Case& c : cases) {
        slider().setValue(100, kit::Fire::Never);
        log.clear();
        beganSets = c.set;
        c.act();
        EXPECT_EQ(ended(), QStringList{c.ended})
            << c.what << ": " << log.join(QLatin1Char('|')).toStdString();
    }
}

// A key held down steps on each repeat and is one move, over once it is let go, or once the slider
// can no longer hear it let go.
TEST_F(DesignedSliderMoves, AKeyHeldDownIsOneMove)
{
    holdKey(Qt::Key_PageUp, 3);
    EXPECT_EQ(slider().value(), 80) << "each repeat steps";
    EXPECT_TRUE(ended().isEmpty()) << log.join(QLatin1Char('|')).toStdString();
    sendKey(QEvent::KeyRelease, Qt::Key_PageUp, false);
    EXPECT_EQ(ended(), QStringList{"ended 80 0..80"});

    const struct
    {
        const char* what;
        std::function<void()> letGo;
    } ends[] = {
        {"let go", [this] { sendKey(QEvent::KeyRelease, Qt::Key_PageDown, false); }},
        {"the focus gone",
         [this] {
             QFocusEvent out(QEvent::FocusOut);
             QCoreApplication::sendEvent(widget(), &out);
         }},
        {"the mouse pressed on the handle", [this] { drag({}); }},
    };
    for (const auto& e : ends) {
        slider().setValue(100, kit::Fire::Never);
        log.clear();
        holdKey(Qt::Key_PageDown, 1);
        EXPECT_TRUE(ended().isEmpty()) << e.what;
        e.letGo();
        EXPECT_EQ(ended(), QStringList{"ended 60 60..100"}) << e.what;
        sendKey(QEvent::KeyRelease, Qt::Key_PageDown, false);
        EXPECT_EQ(ended().size(), 1) << e.what << ": the move is over";
    }
}

// Under X11 a repeat may come unmarked, as a release and a press of the key sharing one time, the
// press a little late; the key is let go at a release that no press of it with the same time
// follows.
TEST_F(DesignedSliderMoves, AKeyIsLetGoWhereNoPressOfItsTimeFollows)
{
    struct Key
    {
        QEvent::Type type; // None: a pass of the loop; User: settle()
        quint64 time = 0;
        Qt::Key key = Qt::Key_PageUp;
    };
    const Key loop{QEvent::None};
    const Key settle{QEvent::User};
    const auto press = [](quint64 time, Qt::Key key = Qt::Key_PageUp) {
        return Key{QEvent::KeyPress, time, key};
    };
    const auto release = [](quint64 time, Qt::Key key = Qt::Key_PageUp) {
        return Key{QEvent::KeyRelease, time, key};
    };
    struct Case
    {
        const char* what;
        std::vector<Key> keys;
        QStringList ended; // from 0
    };
    const std::vector<Case> cases = {
        {"repeats unmarked, queued together",
         {press(100), release(200), press(200), release(300), press(300), release(400), press(400),
          release(550)},
         {"ended 80 0..80"}},
        {"repeats unmarked, the loop run after each",
         {press(100), loop, release(200), press(200), loop, release(300), press(300), loop, release(450),
          loop},
         {"ended 60 0..60"}},
        {"repeats whose presses come a pass of the loop late",
         {press(100), release(200), loop, press(200), release(300), loop, press(300), loop, release(450),
          loop},
         {"ended 60 0..60"}},
        {"two presses, each let go at its own time",
         {press(100), release(150), press(300), release(350)},
         {"ended 20 0..20", "ended 40 20..40"}},
        {"another key pressed at the time of the release",
         {press(100), release(200), press(200, Qt::Key_PageDown), release(250, Qt::Key_PageDown)},
         {"ended 20 0..20", "ended 0 0..20"}},
        {"let go, no press following", {press(100), release(200), loop}, {"ended 20 0..20"}},
        {"settled while its press is awaited: the press that follows is a move of its own",
         {press(100), release(200), settle, press(200), release(300)},
         {"ended 20 0..20", "ended 40 20..40"}},
        {"keys a program made, with no time",
         {press(0), release(0), press(0), release(0)},
         {"ended 20 0..20", "ended 40 20..40"}},
    };
    for (const Case& c : cases) {
        slider().setValue(0, kit::Fire::Never);
        log.clear();
        for (const Key& k : c.keys) {
            if (k.type == QEvent::None)
                QCoreApplication::processEvents();
            else if (k.type == QEvent::User)
                slider().settle();
            else
                sendKey(k.type, k.key, false, k.time);
        }
        EXPECT_TRUE(QTest::qWaitFor([this] { return !slider().moving(); })) << c.what << ": let go";
        EXPECT_EQ(ended(), c.ended) << c.what << ": " << log.join(QLatin1Char('|')).toStdString();
    }
}
