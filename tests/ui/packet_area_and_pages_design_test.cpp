#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/RadioButton.h"
#include "kit/TabPanel.h"
#include "support/DesignParentName.h"
#include "support/WindowRig.h"
#include "ui/main_window/WindowDesign.h"

#include <QMap>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

using kit::DesignRecord;
using kit::Kind;
using testsupport::parentName;

namespace {

const std::vector<DesignRecord>& design()
{
    return ui::packetAreaAndPagesDesign();
}

int indexOf(const std::string& name)
{
    for (size_t i = 0; i < design().size(); ++i)
        if (design()[i].name == name)
            return int(i);
    return -1;
}

const DesignRecord& record(const std::string& name)
{
    const int i = indexOf(name);
    if (i < 0)
        throw std::runtime_error("no record " + name);
    return design()[size_t(i)];
}

// A control's name says its kind: "CheckBox47" is a check box. The two non-visual objects are the
// exceptions.
Kind kindByName(const std::string& name)
{
    static const std::map<std::string, Kind> prefixes = {
        {"Label", Kind::Label},       {"TextField", Kind::TextField},     {"PushButton", Kind::PushButton},
        {"CheckBox", Kind::CheckBox}, {"RadioButton", Kind::RadioButton}, {"PopupMenu", Kind::PopupMenu},
        {"GroupBox", Kind::GroupBox}, {"Slider", Kind::Slider},           {"TabPanel", Kind::TabPanel},
        {"Listbox", Kind::Listbox},   {"Separator", Kind::Separator},     {"Serial", Kind::SerialPort},
        {"Timer", Kind::Timer},
    };
    const std::string prefix = name.substr(0, name.find_first_of("0123456789"));
    const auto it = prefixes.find(prefix);
    if (it == prefixes.end())
        throw std::runtime_error("no kind for " + name);
    return it->second;
}

// The window's 52, 513 and 74 visual controls of both halves (directly on the window, directly on
// the tab panel, in group boxes) include these of the packet area and the pages.
constexpr int OnWindow = 17;
constexpr int OnTabPanel = 241;
constexpr int InGroupBoxes = 39;
constexpr int NonVisual = 2;
constexpr int Total = 299;

} // namespace

TEST(PacketAreaAndPagesDesign, CensusByKind)
{
    const std::map<Kind, int> expected = {
        {Kind::Label, 29},       {Kind::TextField, 73}, {Kind::PushButton, 22}, {Kind::CheckBox, 109},
        {Kind::RadioButton, 13}, {Kind::PopupMenu, 35}, {Kind::GroupBox, 8},    {Kind::Slider, 3},
        {Kind::TabPanel, 1},     {Kind::Listbox, 2},    {Kind::Separator, 2},   {Kind::SerialPort, 1},
        {Kind::Timer, 1},
    };
    std::map<Kind, int> counted;
    for (const DesignRecord& r : design())
        ++counted[r.kind];
    EXPECT_EQ(counted, expected);
    EXPECT_EQ(int(design().size()), Total);
}

TEST(PacketAreaAndPagesDesign, CensusByPageAndContainer)
{
    // Page 0 holds the packet area, the tab panel and the two non-visual objects.
    const std::map<int, int> expectedByPage = {{0, 23}, {1, 26}, {2, 7},  {3, 68},
                                               {4, 67}, {5, 66}, {7, 18}, {8, 24}};
    const std::map<std::string, int> expectedByGroup = {
        {"GroupBox12", 4}, {"GroupBox3", 4}, {"GroupBox2", 2},   {"GroupBox1", 2},
        {"GroupBox4", 5},  {"GroupBox6", 4}, {"GroupBox10", 16}, {"GroupBox8", 2}};
    std::map<int, int> byPage;
    std::map<std::string, int> byGroup;
    int onWindow = 0, onTabPanel = 0, inGroups = 0, nonVisual = 0;
    for (const DesignRecord& r : design()) {
        ++byPage[r.page];
        if (r.kind == Kind::SerialPort || r.kind == Kind::Timer)
            ++nonVisual;
        else if (const std::string parent = parentName(r); parent.empty())
            ++onWindow;
        else if (parent == "TabPanel1")
            ++onTabPanel;
        else {
            ++inGroups;
            ++byGroup[parent];
        }
    }
    EXPECT_EQ(byPage, expectedByPage);
    EXPECT_EQ(byGroup, expectedByGroup);
    EXPECT_EQ(onWindow, OnWindow);
    EXPECT_EQ(onTabPanel, OnTabPanel);
    EXPECT_EQ(inGroups, InGroupBoxes);
    EXPECT_EQ(nonVisual, NonVisual);
    EXPECT_EQ(onWindow + onTabPanel + inGroups + nonVisual, Total);
}

TEST(PacketAreaAndPagesDesign, NamesAreUniqueAndSayTheirKind)
{
    std::set<std::string> seen;
    for (const DesignRecord& r : design()) {
        EXPECT_TRUE(seen.insert(r.name).second) << r.name << " twice";
        EXPECT_EQ(kindByName(r.name), r.kind) << r.name;
    }
}

TEST(PacketAreaAndPagesDesign, ParentsComeFirstAndMembersShareTheirPage)
{
    std::map<std::string, int> pageOf;
    for (const DesignRecord& r : design()) {
        const std::string parent = parentName(r);
        if (parent == "TabPanel1") {
            EXPECT_TRUE(pageOf.count("TabPanel1")) << r.name << " before the tab panel";
            EXPECT_GE(r.page, 1) << r.name;
        } else if (!parent.empty()) {
            ASSERT_TRUE(pageOf.count(parent)) << r.name << " before its group box " << parent;
            EXPECT_EQ(r.page, pageOf[parent]) << r.name << " is not on its group box's page";
        } else {
            EXPECT_EQ(r.page, 0) << r.name;
        }
        pageOf[r.name] = r.page;
    }
}

// The first control of each construction routine, and a few neighbours the other parts rely on.
TEST(PacketAreaAndPagesDesign, DesignOrder)
{
    const std::vector<std::pair<std::string, int>> at = {
        {"PopupMenu1", 0},     {"TextField1", 1},     {"Serial1", 2},        {"TextField2", 3},
        {"Label6", 9},         {"Timer1", 10},        {"Label9", 11},        {"TabPanel1", 22},
        {"GroupBox3", 23},     {"PopupMenu4", 29},    {"PopupMenu3", 30},    {"Slider1", 41},
        {"GroupBox4", 42},     {"Slider2", 56},       {"PopupMenu2", 57},    {"PushButton4", 59},
        {"RadioButton10", 60}, {"PushButton7", 81},   {"PopupMenu8", 82},    {"TextField9", 83},
        {"TextField12", 89},   {"CheckBox18", 90},    {"TextField13", 91},   {"CheckBox20", 93},
        {"TextField15", 94},   {"PushButton12", 149}, {"PushButton13", 150}, {"CheckBox47", 151},
        {"CheckBox64", 179},   {"CheckBox65", 180},   {"PopupMenu37", 205},  {"PopupMenu45", 206},
        {"TextField44", 207},  {"CheckBox73", 208},   {"TextField45", 209},  {"CheckBox74", 210},
        {"CheckBox104", 270},  {"PushButton23", 273}, {"Listbox3", 274},     {"PushButton31", 280},
        {"Separator1", 281},   {"Separator3", 282},   {"GroupBox8", 283},    {"PopupMenu61", 285},
        {"Slider3", 286},      {"TextField81", 289},  {"CheckBox108", 290},  {"CheckBox116", 298},
    };
    for (const auto& [name, index] : at)
        EXPECT_EQ(indexOf(name), index) << name;
}

TEST(PacketAreaAndPagesDesign, NonVisualObjects)
{
    const DesignRecord& serial = record("Serial1");
    EXPECT_EQ(serial.kind, Kind::SerialPort);
    EXPECT_EQ(serial.props, "Baud=57600 Bits=8 Parity=0 Stop=1 XON=false CTS=true DTR=true");
    EXPECT_EQ(serial.events, "DataAvailable PortLost");
    const DesignRecord& timer = record("Timer1");
    EXPECT_EQ(timer.kind, Kind::Timer);
    EXPECT_EQ(timer.props, "Mode=0 Period=4000");
    EXPECT_EQ(timer.events, "Action");
}

// The whole window, built on an empty handler table.
class PacketAreaAndPagesWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        rig = new testsupport::WindowRig;
        rig->build();
    }
    static void TearDownTestSuite()
    {
        delete rig;
        rig = nullptr;
    }
    static kit::Form& form() { return rig->form(); }
    template <class T> static T& get(const std::string& name)
    {
        return form().get<T>(QString::fromStdString(name));
    }
    static bool exists(const std::string& name)
    {
        return form().find(QString::fromStdString(name)) != nullptr;
    }

    static testsupport::WindowRig* rig;
};

testsupport::WindowRig* PacketAreaAndPagesWindow::rig = nullptr;

TEST_F(PacketAreaAndPagesWindow, EveryRecordResolvesToItsKindAndPlace)
{
    for (const DesignRecord& r : design()) {
        const kit::Control* c = form().find(QString::fromStdString(r.name));
        ASSERT_NE(c, nullptr) << r.name;
        EXPECT_EQ(c->kind(), r.kind) << r.name;
        EXPECT_EQ(c->parentName().toStdString(), parentName(r)) << r.name;
        EXPECT_EQ(c->page(), r.page) << r.name;
        EXPECT_EQ(c->tabIndex(), r.tabIndex) << r.name;
        if (r.kind != Kind::SerialPort && r.kind != Kind::Timer) {
            EXPECT_EQ(c->bounds(), QRect(r.left, r.top, r.width, r.height)) << r.name;
        }
    }
}

TEST_F(PacketAreaAndPagesWindow, StartsOnPageMcuWithTheDesignedSelections)
{
    auto& tabs = get<kit::TabPanel>("TabPanel1");
    EXPECT_EQ(tabs.value(), 0);
    EXPECT_EQ(tabs.caption(0), QStringLiteral("MCU"));
    EXPECT_EQ(tabs.pageCount(), 11);
    EXPECT_EQ(tabs.caption(9), QStringLiteral("      "));
    EXPECT_EQ(tabs.caption(10), QStringLiteral("Firm."));
    ASSERT_TRUE(exists("RadioButton3"));
    EXPECT_EQ(get<kit::RadioButton>("RadioButton3").caption(), QStringLiteral("Continue"));
    EXPECT_TRUE(get<kit::RadioButton>("RadioButton3").value());
    EXPECT_FALSE(get<kit::RadioButton>("RadioButton4").value());
    EXPECT_EQ(get<kit::CheckBox>("CheckBox105").caption(), QStringLiteral("Auto CLR log"));
    EXPECT_TRUE(get<kit::CheckBox>("CheckBox105").value());
}

TEST_F(PacketAreaAndPagesWindow, RadioSelectionsAtStart)
{
    // Selected: "Continue" (pulse output), "Left", "One time", "External"; no MCU role.
    const std::vector<std::pair<std::string, bool>> expected = {
        {"RadioButton3", true},   {"RadioButton4", false},  {"RadioButton1", true},
        {"RadioButton2", false},  {"RadioButton9", true},   {"RadioButton5", false},
        {"RadioButton6", false},  {"RadioButton7", true},   {"RadioButton8", false},
        {"RadioButton10", false}, {"RadioButton11", false}, {"RadioButton12", false},
        {"RadioButton15", false},
    };
    for (const auto& [name, selected] : expected)
        EXPECT_EQ(get<kit::RadioButton>(name).value(), selected) << name;
}

TEST(PacketAreaAndPagesHandlers, NoneRunsWhileTheWindowIsBuilt)
{
    testsupport::WindowRig rig;
    QStringList ran;
    QSet<QString> names;
    for (const auto* stretch : {&ui::packetAreaAndPagesDesign(), &ui::panelsAndScriptAreaDesign()})
        for (const DesignRecord& r : *stretch)
            for (const QString& e :
                 QString::fromStdString(r.events).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                names.insert(QString::fromStdString(r.name) + QLatin1Char('_') + e);
    for (const QString& name : names)
        rig.handlers.add(name, [&ran, name](kit::Control&, const kit::EventArgs&) {
            ran << name;
            return false;
        });
    rig.build();

    EXPECT_TRUE(ran.isEmpty()) << ran.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(rig.form().unboundHandlers().isEmpty());
    EXPECT_TRUE(rig.get<kit::RadioButton>("RadioButton3").value());
    EXPECT_TRUE(rig.get<kit::CheckBox>("CheckBox105").value());
    EXPECT_EQ(rig.get<kit::TabPanel>("TabPanel1").value(), 0);
}
