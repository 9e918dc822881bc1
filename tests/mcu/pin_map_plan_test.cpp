// The pin map as a list of sets, applied to no widget: the sets are folded into the state they
// leave, each control named by the window the plan points into.
#include "kit/Control.h"
#include "mcu/PinMapPlan.h"
#include "support/AppRig.h"
#include "ui/main_window/WindowPages.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using mcu::PinMapPlan;
using mcu::PinMapSet;
using Role = PinMapPlan::Role;

// The window whose controls the sets point at, built once for the suite.
const ui::WindowPages* pages = nullptr;

QString nameOf(const PinMapSet& s)
{
    return s.control(*pages)->name();
}

// "CheckBox49.Enabled=1": one set as a line.
QStringList describe(const std::vector<PinMapSet>& sets)
{
    static const char* const properties[] = {"Enabled", "Value", "ListIndex", "Caption", "Text"};
    QStringList out;
    for (const PinMapSet& s : sets)
        out << (s.property == PinMapSet::Mode
                    ? QStringLiteral("mode=%1").arg(s.value)
                    : QStringLiteral("%1.%2=%3")
                          .arg(nameOf(s), QLatin1String(properties[s.property]),
                               s.text ? QString::fromUtf8(s.text) : QString::number(s.value)));
    return out;
}

class PinMapPlanTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        rig = new testsupport::AppRig;
        rig->open();
        pages = rig->context().pages;
    }
    static void TearDownTestSuite()
    {
        pages = nullptr;
        delete rig;
        rig = nullptr;
    }

    static testsupport::AppRig* rig;
};

testsupport::AppRig* PinMapPlanTest::rig = nullptr;

// What the sets leave, by "control.property"; a property that no set touched is absent.
struct Panel
{
    QMap<QString, QString> values;
    int mode = -1;

    QString operator()(const char* control, const char* property) const
    {
        return values.value(QLatin1String(control) + QLatin1Char('.') + QLatin1String(property));
    }
    bool operator==(const Panel& other) const { return values == other.values && mode == other.mode; }
};

Panel fold(const std::vector<PinMapSet>& sets, Panel panel = {})
{
    static const char* const names[] = {"Enabled", "Value", "ListIndex", "Caption", "Text"};
    for (const PinMapSet& s : sets) {
        if (s.property == PinMapSet::Mode) {
            panel.mode = s.value;
            continue;
        }
        const QString value = s.text ? QString::fromUtf8(s.text) : QString::number(s.value);
        panel.values[nameOf(s) + QLatin1Char('.') + QLatin1String(names[s.property])] = value;
    }
    return panel;
}

Panel push(Role role, const std::vector<int>& passes, int analogRow = 0, const Panel& from = {})
{
    return fold(PinMapPlan::plan(role, passes, analogRow), from);
}

// The twelve pins a function can claim, PB5 .. PB0 then PD7 .. PD2: edit box and direction popup.
const char* const pins[12][2] = {
    {"CheckBox49", "PopupMenu16"}, {"CheckBox50", "PopupMenu17"}, {"CheckBox51", "PopupMenu18"},
    {"CheckBox52", "PopupMenu19"}, {"CheckBox53", "PopupMenu20"}, {"CheckBox54", "PopupMenu21"},
    {"CheckBox63", "PopupMenu30"}, {"CheckBox64", "PopupMenu31"}, {"CheckBox65", "PopupMenu32"},
    {"CheckBox66", "PopupMenu33"}, {"CheckBox67", "PopupMenu34"}, {"CheckBox68", "PopupMenu35"},
};
// PC5 .. PC0.
const char* const portC[6] = {"CheckBox57", "CheckBox58", "CheckBox59",
                              "CheckBox60", "CheckBox61", "CheckBox62"};
const char* const motorSettings[6] = {"RadioButton1", "RadioButton2", "CheckBox1",
                                      "CheckBox2",    "PopupMenu3",   "PopupMenu2"};
const char* const pulseControls[3] = {"Slider3", "TextField81", "TextField182"};

// '.' free, 'X' locked at "Out(X)", 'P' locked at "In(P up)"; '?' for a state that is neither.
QString pinMap(const Panel& p)
{
    QString out;
    for (const auto& pin : pins) {
        const QString state =
            p(pin[0], "Enabled") + p(pin[0], "Value") + p(pin[1], "Enabled") + p(pin[1], "ListIndex");
        out += state == QLatin1String("1000")   ? QLatin1Char('.')
               : state == QLatin1String("0004") ? QLatin1Char('X')
               : state == QLatin1String("0000") ? QLatin1Char('P')
                                                : QLatin1Char('?');
    }
    return out;
}

// The port C boxes left disabled, PC5 first ("57 58").
QString lockedPortC(const Panel& p)
{
    QStringList out;
    for (const char* box : portC)
        if (p(box, "Enabled") != QLatin1String("1"))
            out << QLatin1String(box).mid(8);
    return out.join(QLatin1Char(' '));
}

QString all(const Panel& p, const char* const (&controls)[6])
{
    QString out;
    for (const char* c : controls)
        out += p(c, "Enabled").isEmpty() ? QStringLiteral("-") : p(c, "Enabled");
    return out;
}

QString pulse(const Panel& p)
{
    QString out;
    for (const char* c : pulseControls)
        out += p(c, "Enabled");
    return out;
}

} // namespace

TEST_F(PinMapPlanTest, EachStandAloneFunctionLeavesThePartsLockTable)
{
    struct Case
    {
        int index;
        const char* pins;
        const char* motor;   // the six motor settings' Enabled, "-" untouched
        const char* pulse;   // Slider3, TextField81, TextField182
        const char* buttons; // PushButton5, PushButton3, PushButton6
        const char* caption; // GroupBox3; empty: untouched
        const char* label;   // Label21; empty: untouched
    };
    const Case cases[] = {
        {0, "............", "------", "000", "001", "", ""},
        {1, "XPXX........", "------", "000", "001", "", ""},
        {2, "XXXXXXXXXXXX", "111111", "000", "111", "Rotation mode", "Stepper Motor"},
        {3, "...X........", "000000", "111", "111", "Pulse output mode", "PWM in AVR"},
        {4, "....XXXXXX..", "------", "000", "001", "", ""},
        {5, "XPXXXXXXXX..", "------", "000", "001", "", ""},
        {6, "...XXXXXXX..", "000000", "111", "111", "Pulse output mode", "PWM in AVR"},
        // The I2C functions claim no port B or D pin and leave the PWM controls as freed.
        {7, "............", "------", "000", "001", "", ""},
        {8, "............", "------", "000", "001", "", ""},
        {9, "............", "------", "000", "001", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const Panel p = push(Role::StandAlone, PinMapPlan::passes(Role::StandAlone, {c.index, 0, {}, 0}));
        EXPECT_EQ(pinMap(p), QLatin1String(c.pins));
        EXPECT_EQ(lockedPortC(p), QString());
        EXPECT_EQ(all(p, motorSettings), QLatin1String(c.motor));
        EXPECT_EQ(pulse(p), QLatin1String(c.pulse));
        EXPECT_EQ(p("PushButton5", "Enabled") + p("PushButton3", "Enabled") + p("PushButton6", "Enabled"),
                  QLatin1String(c.buttons));
        EXPECT_EQ(p("GroupBox3", "Caption"), QString::fromUtf8(c.caption));
        EXPECT_EQ(p("Label21", "Text"), QString::fromUtf8(c.label));
        EXPECT_EQ(p.mode, c.index);
        // Unchanged settings: a second push ends where the first did.
        EXPECT_EQ(push(Role::StandAlone, {c.index}, 0, p), p);
    }
}

TEST_F(PinMapPlanTest, PinsAreFreedOnceAndTheLaterPassWins)
{
    const auto slaves = [](std::array<int, 8> functions) {
        return PinMapPlan::passes(Role::Slave, {5, 6, functions, 9});
    };
    // Slave 0 motor, slave 3 PWM: every motor pin stays locked, the PWM form is left.
    Panel p = push(Role::Slave, slaves({2, 0, 0, 3, 0, 0, 0, 0}));
    EXPECT_EQ(pinMap(p), QStringLiteral("XXXXXXXXXXXX"));
    EXPECT_EQ(all(p, motorSettings), QStringLiteral("000000"));
    EXPECT_EQ(p("Label21", "Text"), QStringLiteral("PWM in AVR"));
    EXPECT_EQ(p("GroupBox3", "Caption"), QStringLiteral("Pulse output mode"));
    EXPECT_EQ(pulse(p), QStringLiteral("111"));
    EXPECT_EQ(p.mode, 0); // slave 7's function

    // Swapped: the motor form, with the pulse controls still usable from the PWM pass.
    p = push(Role::Slave, slaves({3, 0, 0, 2, 0, 0, 0, 0}));
    EXPECT_EQ(pinMap(p), QStringLiteral("XXXXXXXXXXXX"));
    EXPECT_EQ(all(p, motorSettings), QStringLiteral("111111"));
    EXPECT_EQ(p("Label21", "Text"), QStringLiteral("Stepper Motor"));
    EXPECT_EQ(p("GroupBox3", "Caption"), QStringLiteral("Rotation mode"));
    EXPECT_EQ(pulse(p), QStringLiteral("111"));

    // PB4 ends on the row of the later lock.
    EXPECT_EQ(pinMap(push(Role::Slave, slaves({2, 1, 0, 0, 0, 0, 0, 0}))), QStringLiteral("XPXXXXXXXXXX"));
    EXPECT_EQ(pinMap(push(Role::Slave, slaves({1, 2, 0, 0, 0, 0, 0, 0}))), QStringLiteral("XXXXXXXXXXXX"));
    // An unselected slave's function locks all the same; the bus pins stay with the slaves.
    p = push(Role::Slave, slaves({0, 0, 0, 0, 0, 0, 0, 4}), 3);
    EXPECT_EQ(pinMap(p), QStringLiteral("....XXXXXX.."));
    EXPECT_EQ(lockedPortC(p), QStringLiteral("57 58 60"));
    EXPECT_EQ(p.mode, 4);
}

TEST_F(PinMapPlanTest, RolesChooseThePasses)
{
    const PinMapPlan::Popups popups{5, 2, {1, 2, 3, 4, 5, 6, 7, 8}, 3};
    EXPECT_EQ(PinMapPlan::passes(Role::Master, popups), std::vector<int>{2});
    EXPECT_EQ(PinMapPlan::passes(Role::StandAlone, popups), std::vector<int>{5});
    EXPECT_EQ(PinMapPlan::passes(Role::Slave, popups), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // No role: the last index, eight times.
    EXPECT_EQ(PinMapPlan::passes(Role::None, popups), std::vector<int>(8, 3));
    const Panel p = push(Role::None, PinMapPlan::passes(Role::None, popups));
    EXPECT_EQ(pinMap(p), QStringLiteral("...X........"));
    EXPECT_EQ(p.mode, 3);
    EXPECT_EQ(lockedPortC(p), QString());
}

TEST_F(PinMapPlanTest, AnalogChannelLocksItsPortCPin)
{
    // PopupMenu7 rows: the heading, channels 0 .. 7, temperature, band-gap, ground, and beyond.
    const char* const locked[] = {"", "62", "61", "60", "59", "58", "57", "", "", "", "", "", "", ""};
    for (int row = -1; row <= 12; ++row) {
        SCOPED_TRACE(row);
        const char* expected = row < 0 ? "" : locked[row];
        for (int index : {0, 2, 7}) {
            const Panel p = push(Role::StandAlone, {index}, row);
            EXPECT_EQ(lockedPortC(p), QLatin1String(expected));
            // The lock disables alone: it never clears a checked box.
            EXPECT_EQ(p("CheckBox60", "Value"), QString());
        }
        // The slave role keeps the bus pins locked whatever the channel.
        const QString slave = lockedPortC(push(Role::Slave, std::vector<int>(8, 0), row));
        const QString bus = QStringLiteral("57 58");
        EXPECT_EQ(slave, row >= 1 && row <= 4 ? bus + QLatin1Char(' ') + QLatin1String(expected) : bus);
    }
    // Another channel moves the lock.
    const Panel first = push(Role::StandAlone, {0}, 3);
    EXPECT_EQ(lockedPortC(push(Role::StandAlone, {0}, 2, first)), QStringLiteral("61"));
}

TEST_F(PinMapPlanTest, MotorThenSpiKeepsTheMotorSettings)
{
    const Panel motor = push(Role::StandAlone, {2});
    const Panel spi = push(Role::StandAlone, {1}, 0, motor);
    EXPECT_EQ(pinMap(spi), QStringLiteral("XPXX........"));
    EXPECT_EQ(spi("PushButton5", "Enabled") + spi("PushButton3", "Enabled"), QStringLiteral("00"));
    EXPECT_EQ(all(spi, motorSettings), QStringLiteral("111111"));
    EXPECT_EQ(spi("GroupBox3", "Caption"), QStringLiteral("Rotation mode"));
    EXPECT_EQ(spi("Label21", "Text"), QStringLiteral("Stepper Motor"));
}

TEST_F(PinMapPlanTest, BoxesAreEnabledBeforeFreedAndDisabledBeforeLocked)
{
    const auto sets = PinMapPlan::plan(Role::StandAlone, {2}, 0);
    // PB5: freed first, then locked by the motor block.
    std::vector<PinMapSet> pb5;
    for (const PinMapSet& s : sets)
        if (s.control &&
            (nameOf(s) == QLatin1String("CheckBox49") || nameOf(s) == QLatin1String("PopupMenu16")))
            pb5.push_back(s);
    const QStringList expected = {
        "CheckBox49.Enabled=1", "CheckBox49.Value=0", "PopupMenu16.Enabled=0", "PopupMenu16.ListIndex=0",
        "CheckBox49.Enabled=0", "CheckBox49.Value=0", "PopupMenu16.Enabled=0", "PopupMenu16.ListIndex=4",
    };
    EXPECT_EQ(describe(pb5), expected);
    // The same control and property set again is the same set; another value is not.
    EXPECT_EQ(pb5[1], pb5[5]);
    EXPECT_FALSE(pb5[3] == pb5[7]);
    EXPECT_FALSE(pb5[0] == pb5[2]);

    const QStringList bus = {"CheckBox57.Enabled=0", "CheckBox58.Enabled=0", "CheckBox57.Value=0",
                             "CheckBox58.Value=0"};
    EXPECT_EQ(describe(PinMapPlan::busPinsTaken()), bus);
}

TEST(PinMapPlan, RequestReadsTheIdentifyRegisterAndTheIndex)
{
    for (int index = 0; index <= 9; ++index)
        EXPECT_EQ(PinMapPlan::request(QStringLiteral("3"), index), QStringLiteral("3131FF0%1").arg(index));
    EXPECT_EQ(PinMapPlan::request(QStringLiteral("F"), 2), QStringLiteral("31F1FF02"));
}
