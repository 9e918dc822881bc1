// The script area, its engine, the temporary registers and the register operations: the design
// tables as data (census, order, families) and as built controls (spot checks).
#include "kit/KitFixture.h"

#include "kit/CheckBox.h"
#include "kit/DisclosureTriangle.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/ProgressBar.h"
#include "kit/PushButton.h"
#include "kit/SegmentedControl.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "kit/UpDownArrows.h"
#include "support/DesignParentName.h"
#include "ui/main_window/WindowDesign.h"

#include <map>
#include <set>
#include <string>

using kit::DesignRecord;
using kit::Kind;
using testsupport::parentName;

namespace {

// Copies the table into a function-local static on first use, so the tests share one set of
// records. The reference stays valid for the whole run, which lets record() hand out references
// into it.
const std::vector<DesignRecord>& design()
{
    static const std::vector<DesignRecord> records = ui::scriptAreaDesign();
    return records;
}

// Searches linearly for the exact name and throws when it is missing. A renamed control therefore
// ends the test with its name in the message, and no caller has to handle an absent record.
const DesignRecord& record(const std::string& name)
{
    for (const DesignRecord& r : design())
        if (r.name == name)
            return r;
    throw std::runtime_error("no record " + name);
}

// The index in the table is the place in the creation order, which the order tests compare. An
// unknown name gives -1, so a test that must tell "absent" from "early" checks for at least 0
// first.
int position(const std::string& name)
{
    for (std::size_t i = 0; i < design().size(); ++i)
        if (design()[i].name == name)
            return int(i);
    return -1;
}

QString q(const char* s)
{
    return QString::fromUtf8(s);
}

// ---------------------------------------------------------------------------------------------
// Census

TEST(ScriptAreaDesign, CountsByKind)
{
    // Only kinds that occur get an entry, so comparing whole maps also catches a kind that is not
    // expected at all, not just a wrong count.
    std::map<Kind, int> byKind;
    for (const DesignRecord& r : design())
        ++byKind[r.kind];
    const std::map<Kind, int> expected = {
        {Kind::TextField, 38},         {Kind::Label, 30},
        {Kind::PushButton, 34},        {Kind::PopupMenu, 11},
        {Kind::CheckBox, 4},           {Kind::GroupBox, 2},
        {Kind::UpDownArrows, 11},      {Kind::Listbox, 2},
        {Kind::SegmentedControl, 2},   {Kind::ProgressBar, 1},
        {Kind::DisclosureTriangle, 1}, {Kind::Timer, 1},
    };
    EXPECT_EQ(byKind, expected);
    // The expected counts add up to 137. When a record is added, its kind here, the total, and the
    // page and container counts in the next test have to change together.
    EXPECT_EQ(design().size(), 137u);
}

TEST(ScriptAreaDesign, CountsByPageAndContainer)
{
    // Both maps sort the same 137 records, so they have to agree. The 45 on page 0 are the 36
    // without a parent plus 8 and 1 in the group boxes, and the 92 on TabPanel1 are 3 + 60 + 25 +
    // 4.
    std::map<int, int> byPage;
    std::map<std::string, int> byContainer;
    for (const DesignRecord& r : design()) {
        ++byPage[r.page];
        ++byContainer[parentName(r)];
    }
    // Window: the script area, recording and progress strip, packet labels and Timer2.
    // MCU: Ticks editor and shell field; REGs: register block and operations;
    // REGs adr.: replay buttons, label table and heading; PWM / Motor: engine buttons.
    EXPECT_EQ(byPage, (std::map<int, int>{{0, 45}, {1, 3}, {3, 60}, {4, 25}, {8, 4}}));
    // The empty name stands for records that lie directly on the window. The two group boxes are
    // themselves among those 36, while their members are counted under the box.
    EXPECT_EQ(byContainer, (std::map<std::string, int>{
                               {"", 36}, {"TabPanel1", 92}, {"GroupBox21", 8}, {"GroupBox22", 1}}));
}

TEST(ScriptAreaDesign, GroupBoxMembersAreTheDesignedOnes)
{
    // Collects members by the parent's name. The rfind call with position 0 is a "starts with"
    // test, so records on the tab panel or the window are left out. Sets are used because only
    // membership matters here; the order is checked in CreationOrderKeepsTheKnownSequences.
    std::map<std::string, std::set<std::string>> members;
    for (const DesignRecord& r : design())
        if (const std::string parent = parentName(r); parent.rfind("GroupBox", 0) == 0)
            members[parent].insert(r.name);
    EXPECT_EQ(members["GroupBox21"],
              (std::set<std::string>{"SegmentedControl3", "CheckBox107", "SegmentedControl1", "TextField197",
                                     "TextField76", "Label64", "PushButton49", "Label67"}));
    EXPECT_EQ(members["GroupBox22"], (std::set<std::string>{"Label1"}));
    // Group box members carry the page of their box: both boxes lie on the window.
    for (const DesignRecord& r : design())
        if (r.parent.isGroupBox()) {
            EXPECT_EQ(r.page, 0) << r.name;
        }
}

TEST(ScriptAreaDesign, NamesAreUniqueAcrossTheWindow)
{
    // The first loop both checks this table for duplicates, since insert reports false for a name
    // already present, and fills the set. The two loops after it compare the other tables with
    // that full set, so it has to run first.
    std::set<std::string> mine;
    for (const DesignRecord& r : design())
        EXPECT_TRUE(mine.insert(r.name).second) << r.name << " twice";
    for (const DesignRecord& r : ui::packetAreaAndPagesDesign())
        EXPECT_FALSE(mine.count(r.name)) << r.name << " is also built with the packet area and the pages";
    for (const DesignRecord& r : ui::pagePanelsDesign())
        EXPECT_FALSE(mine.count(r.name)) << r.name << " is also built by the page panels";
}

TEST(ScriptAreaDesign, KindsFollowNamesAndTimerIsTheOnlyInvisibleKind)
{
    // Maps the letters before the number in a control's name to the kind it must have. A new kind
    // of control needs a row here, or the test stops at its first record.
    const std::map<std::string, Kind> prefixes = {
        {"TextField", Kind::TextField},
        {"Label", Kind::Label},
        {"PushButton", Kind::PushButton},
        {"PopupMenu", Kind::PopupMenu},
        {"CheckBox", Kind::CheckBox},
        {"GroupBox", Kind::GroupBox},
        {"UpDownArrows", Kind::UpDownArrows},
        {"Listbox", Kind::Listbox},
        {"SegmentedControl", Kind::SegmentedControl},
        {"ProgressBar", Kind::ProgressBar},
        {"DisclosureTriangle", Kind::DisclosureTriangle},
        {"Timer", Kind::Timer},
    };
    for (const DesignRecord& r : design()) {
        // Cuts the name at its first digit, so "UpDownArrows11" gives "UpDownArrows". A name
        // without digits is kept whole, because substr accepts npos as the length.
        const std::string prefix = r.name.substr(0, r.name.find_first_of("0123456789"));
        // Has to be an ASSERT, because at() on the next line would throw for an unknown prefix.
        ASSERT_TRUE(prefixes.count(prefix)) << r.name;
        EXPECT_EQ(prefixes.at(prefix), r.kind) << r.name;
        // A timer is never drawn, so its size carries no meaning and is not checked. Every other
        // kind needs a positive width and height.
        if (r.kind != Kind::Timer) {
            EXPECT_TRUE(r.width > 0 && r.height > 0) << r.name;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Creation order

TEST(ScriptAreaDesign, ContainersComeBeforeTheirMembers)
{
    // Records are built in table order, and a member names its box as parent, so the box has to
    // stand earlier in the table. The check for at least 0 comes first because a missing box, at
    // -1, would otherwise pass as "earlier".
    for (const DesignRecord& r : design())
        if (r.parent.isGroupBox()) {
            const int box = position(parentName(r));
            EXPECT_GE(box, 0) << r.name << " lies in " << parentName(r);
            EXPECT_LT(box, position(r.name)) << r.name;
        }
}

TEST(ScriptAreaDesign, CreationOrderKeepsTheKnownSequences)
{
    // Compares neighbours only, which is enough to order the whole list. Other records may lie
    // between two names; where they may not, the checks below compare exact positions.
    const auto inOrder = [](std::vector<std::string> names) {
        for (std::size_t i = 1; i < names.size(); ++i)
            EXPECT_LT(position(names[i - 1]), position(names[i])) << names[i - 1] << " before " << names[i];
    };
    // Replay and engine buttons, the label table and the timer.
    inOrder({"Label111",     "TextField187", "TextField198", "TextField211", "TextField212", "Listbox5",
             "PushButton51", "PushButton52", "PushButton53", "PushButton54", "PushButton55", "PushButton56",
             "PushButton57", "PushButton61", "PushButton63", "PushButton64", "PushButton65", "PushButton66",
             "PushButton67", "PushButton71", "PushButton81", "PushButton58", "PushButton68", "PushButton59",
             "PushButton69", "PushButton60", "PushButton70", "PushButton78", "PushButton80", "TextField220",
             "PushButton25", "PushButton18", "PushButton24", "PushButton32", "PushButton62", "Timer2",
             "ProgressBar2"});
    // Together with the next check this makes PushButton62, Timer2 and ProgressBar2 three
    // consecutive records, which the relative order above does not guarantee.
    EXPECT_EQ(position("Timer2") + 1, position("ProgressBar2"));
    EXPECT_EQ(position("PushButton62") + 1, position("Timer2"));
    // The recording strip: nineteen in a row, right after ProgressBar2.
    const std::vector<std::string> strip = {
        "GroupBox21",  "SegmentedControl3", "CheckBox107",  "SegmentedControl1", "TextField197",
        "TextField76", "Label64",           "PushButton49", "Label67",           "GroupBox22",
        "Label1",      "Label44",           "Label45",      "Label104",          "Label105",
        "Label95",     "Label65",           "Label66",      "CheckBox106"};
    // Exact places counted from ProgressBar2: GroupBox21 is 1 after it and CheckBox106, the last
    // of the strip, is 19 after it. A record inserted anywhere in the strip shifts the rest and
    // fails from that point on.
    for (std::size_t i = 0; i < strip.size(); ++i)
        EXPECT_EQ(position(strip[i]), position("ProgressBar2") + 1 + int(i)) << strip[i];
    // The last block: UpDownArrows11 first, then "Load Script", the triangle and "Inherit Values" last.
    const int n = int(design().size());
    // Counted from the end. With 137 records the last block fills indexes 121 to 136, starting at
    // UpDownArrows11 and ending at CheckBox139, and TextField209 at 120 comes directly before it.
    // A record appended to the table moves all five places.
    EXPECT_EQ(position("UpDownArrows11"), n - 16);
    EXPECT_EQ(position("PushButton17"), n - 3);
    EXPECT_EQ(position("DisclosureTriangle1"), n - 2);
    EXPECT_EQ(position("CheckBox139"), n - 1);
    EXPECT_EQ(position("TextField209"), n - 17);
}

TEST(ScriptAreaDesign, ScriptAreaBindsInTheDesignedOrder)
{
    // Gathers "control_event" names in the order of the records and, within a record, in the order
    // of its events text.
    std::vector<std::string> bound;
    // Serves only as a filter, so the order written here has no effect. Names are matched whole,
    // which keeps UpDownArrows1, UpDownArrows10 and UpDownArrows11 apart.
    const std::set<std::string> scriptArea = {
        "TextField43",    "TextField215",   "TextField216", "Listbox1",     "TextField208", "TextField209",
        "UpDownArrows11", "UpDownArrows10", "PopupMenu77",  "TextField207", "TextField206", "TextField205",
        "PopupMenu44",    "UpDownArrows1",  "PopupMenu75",  "PopupMenu65",  "PushButton17"};
    for (const DesignRecord& r : design()) {
        if (!scriptArea.count(r.name))
            continue;
        // Events are one string separated by spaces. Skipping empty parts means that a record
        // without events adds nothing, instead of a bare "name_".
        for (const QString& e : QString::fromStdString(r.events).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            bound.push_back(r.name + "_" + e.toStdString());
    }
    // The 17 controls give 24 bindings. The order inside one control counts too: UpDownArrows11
    // and UpDownArrows10 bind Down before Up, while UpDownArrows1 binds Up first.
    EXPECT_EQ(bound, (std::vector<std::string>{
                         "TextField43_KeyDown",  "TextField215_KeyDown",   "TextField216_KeyDown",
                         "Listbox1_CellClick",   "Listbox1_DoubleClick",   "Listbox1_DragReorderRows",
                         "TextField208_KeyDown", "TextField209_KeyDown",   "UpDownArrows11_Down",
                         "UpDownArrows11_Up",    "UpDownArrows10_Down",    "UpDownArrows10_Up",
                         "PopupMenu77_Change",   "PopupMenu77_MouseEnter", "PopupMenu77_MouseExit",
                         "TextField207_KeyDown", "TextField206_KeyDown",   "TextField205_KeyDown",
                         "PopupMenu44_Change",   "UpDownArrows1_Up",       "UpDownArrows1_Down",
                         "PopupMenu75_Change",   "PopupMenu65_Change",     "PushButton17_Action"}));
}

// ---------------------------------------------------------------------------------------------
// Families

struct ByteFieldRow
{
    // These rows are checked twice: as design data for place, tab index and event, and as built
    // fields for colour and state. The size is left out because all twenty share 37 by 20.
    const char* name;
    // The tab indexes do not follow the layout throughout: the third register has 148 to 151, the
    // fourth 139 to 142, and the last jumps from 185 to 194. They are listed one by one for that
    // reason and cannot be computed from the position.
    int left, top, tabIndex;
    // Red, green and blue as 0xRRGGBB. The four bytes of a register share one colour.
    unsigned color;
    // The state right after building: the four TREG rows start closed, and only the last row,
    // TextField210 to TextField213, is open.
    bool enabled;
};

// The temporary register byte fields as laid out on the REGs page, register by register, [31:24] first.
const ByteFieldRow byteFields[] = {
    {"TextField162", 518, 174, 90, 0x3080F4, false},  {"TextField163", 559, 174, 91, 0x3080F4, false},
    {"TextField164", 600, 174, 92, 0x3080F4, false},  {"TextField165", 641, 174, 93, 0x3080F4, false},
    {"TextField166", 519, 220, 94, 0xFF8040, false},  {"TextField167", 559, 220, 95, 0xFF8040, false},
    {"TextField168", 600, 220, 96, 0xFF8040, false},  {"TextField77", 641, 220, 97, 0xFF8040, false},
    {"TextField183", 518, 266, 148, 0xFF00FF, false}, {"TextField184", 559, 266, 149, 0xFF00FF, false},
    {"TextField185", 600, 266, 150, 0xFF00FF, false}, {"TextField186", 641, 266, 151, 0xFF00FF, false},
    {"TextField187", 518, 312, 139, 0x008040, false}, {"TextField198", 559, 312, 140, 0x008040, false},
    {"TextField169", 600, 312, 141, 0x008040, false}, {"TextField78", 641, 312, 142, 0x008040, false},
    {"TextField210", 518, 358, 185, 0x000000, true},  {"TextField211", 559, 358, 194, 0x000000, true},
    {"TextField212", 600, 358, 195, 0x000000, true},  {"TextField213", 641, 358, 196, 0x000000, true},
};

// One control on the line below a register's byte fields. The first four registers have four
// controls each and the last has only its decimal field, which makes 17 rows.
struct RegisterLineRow
{
    const char* name;
    // Besides being checked itself, the kind decides the expected start state in
    // RegisterByteFieldsCarryTheirRegistersColourAndState, where arrows start disabled and the
    // rest enabled.
    Kind kind;
    int left, top, width, height, tabIndex;
    // Compared as the exact text, so the order matters. UpDownArrows4 is the one pair of arrows
    // here with "Up Down"; the others have "Down Up".
    const char* events;
};

// The second line of each register: width popup, shift and step arrows, decimal field.
const RegisterLineRow registerLines[] = {
    {"PopupMenu69", Kind::PopupMenu, 441, 196, 71, 20, 108, "Change"},
    {"UpDownArrows2", Kind::UpDownArrows, 520, 195, 16, 23, 173, "Down Up"},
    {"UpDownArrows3", Kind::UpDownArrows, 540, 195, 16, 23, 174, "Down Up"},
    {"TextField199", Kind::TextField, 559, 197, 119, 20, 109, "KeyDown"},
    {"PopupMenu70", Kind::PopupMenu, 441, 242, 71, 20, 122, "Change"},
    {"UpDownArrows4", Kind::UpDownArrows, 520, 241, 16, 23, 175, "Up Down"},
    {"UpDownArrows5", Kind::UpDownArrows, 540, 241, 16, 23, 176, "Down Up"},
    {"TextField200", Kind::TextField, 559, 243, 119, 20, 110, "KeyDown"},
    {"PopupMenu71", Kind::PopupMenu, 441, 288, 71, 20, 145, "Change"},
    {"UpDownArrows6", Kind::UpDownArrows, 520, 287, 16, 23, 177, "Down Up"},
    {"UpDownArrows7", Kind::UpDownArrows, 540, 287, 16, 23, 178, "Down Up"},
    {"TextField201", Kind::TextField, 559, 289, 119, 20, 147, "KeyDown"},
    {"PopupMenu72", Kind::PopupMenu, 441, 334, 71, 20, 137, "Change"},
    {"UpDownArrows8", Kind::UpDownArrows, 520, 333, 16, 23, 179, "Down Up"},
    {"UpDownArrows9", Kind::UpDownArrows, 540, 333, 16, 23, 180, "Down Up"},
    {"TextField202", Kind::TextField, 559, 335, 119, 20, 134, "KeyDown"},
    {"TextField214", Kind::TextField, 559, 381, 119, 20, 205, "KeyDown"},
};

// Looks each control up by name, because neither numbers nor places follow a formula. TextField77
// ends the row that starts with TextField166, and TextField166 itself lies at 519 where the other
// rows start at 518.
TEST(ScriptAreaDesign, TemporaryRegisterFamiliesKeepTheirIrregularNamesAndPlaces)
{
    for (const ByteFieldRow& f : byteFields) {
        const DesignRecord& r = record(f.name);
        EXPECT_EQ(r.kind, Kind::TextField) << f.name;
        EXPECT_EQ(r.page, 3) << f.name;
        EXPECT_EQ(parentName(r), "TabPanel1") << f.name;
        // Geometry is compared as one list, so a failure prints all the values side by side
        // instead of one mismatch at a time. The constants 37 and 20 are the size shared by all
        // byte fields.
        EXPECT_EQ(std::vector<int>({r.left, r.top, r.width, r.height, r.tabIndex}),
                  std::vector<int>({f.left, f.top, 37, 20, f.tabIndex}))
            << f.name;
        EXPECT_EQ(r.text, "00") << f.name;
        EXPECT_EQ(r.events, "KeyDown") << f.name;
    }
    for (const RegisterLineRow& l : registerLines) {
        const DesignRecord& r = record(l.name);
        EXPECT_EQ(r.kind, l.kind) << l.name;
        // The page is the last entry and is 3 for every row, the REGs tab when tabs are counted
        // from 1.
        EXPECT_EQ(std::vector<int>({r.left, r.top, r.width, r.height, r.tabIndex, r.page}),
                  std::vector<int>({l.left, l.top, l.width, l.height, l.tabIndex, 3}))
            << l.name;
        EXPECT_EQ(r.events, l.events) << l.name;
    }
}

// Takes every push button on page 4, the REGs adr. tab, as a replay button. A button of another
// sort placed on that page would have to meet these rules as well.
TEST(ScriptAreaDesign, ReplayButtonsAreHiddenAndBindTheirAction)
{
    int replay = 0;
    for (const DesignRecord& r : design()) {
        if (r.kind != Kind::PushButton || r.page != 4)
            continue;
        ++replay;
        // The properties are searched as text, since the design record keeps them in one string.
        // Whether the built control is really hidden is not covered by this line.
        EXPECT_NE(r.props.find("Visible=false"), std::string::npos) << r.name;
        EXPECT_EQ(r.events, "Action") << r.name;
        EXPECT_EQ(r.height, 22) << r.name;
        // Sorts the buttons into two columns by their text. "Play No Push" ends in " Push" but
        // contains "No Push", and "REG No Push 2" does not end in it, so both belong to the right
        // column at 567. The size check comes first because size() - 5 would wrap around for a
        // shorter text.
        const bool push = r.text.size() > 5 && r.text.compare(r.text.size() - 5, 5, " Push") == 0 &&
                          r.text.find("No Push") == std::string::npos;
        EXPECT_EQ(r.left, push ? 470 : 567) << r.name;
        EXPECT_EQ(r.width, push ? 90 : 110) << r.name;
    }
    // Guards the loop above, which would pass without checking anything if no button matched the
    // filter.
    EXPECT_EQ(replay, 23);
    EXPECT_EQ(record("PushButton81").text, "REG No Push 2");
    EXPECT_EQ(record("PushButton81").top, 277);
    EXPECT_EQ(record("PushButton62").text, "Play No Push");
}

// ---------------------------------------------------------------------------------------------
// Built controls

// My tables on a form whose only other control is the tab panel they lie on.
class ScriptDesignBuilt : public KitFixture
{
protected:
    // The base class is set up first, because this override replaces its SetUp. The tab panel is
    // built before the tables, since 92 of their records name TabPanel1 as their parent. Its
    // eleven titles give the page numbers used in the tests: REGs is 3, REGs adr. is 4 and PWM /
    // Motor is 8.
    void SetUp() override
    {
        KitFixture::SetUp();
        build({{"TabPanel1", Kind::TabPanel, "", 0, 9, 115, 684, 376,
                "MCU\nBinary\nREGs\nREGs adr.\nPIO\nSPI / I2C\nAnalog\nPWM / Motor\nLCD\n      \nFirm.", "",
                "", 0}},
              kit::Defaults::Readouts);
        build(design());
    }
    // Takes plain literals so that the tests stay short. Control names are ASCII, so Latin-1 is
    // enough here, unlike for the texts that go through q().
    template <class T> T& get(const char* name) { return form->get<T>(QString::fromLatin1(name)); }
};

// The command menu's vocabulary, from its own rules: comparisons in groups of six between dash
// lines, the while loops, the value loads, the comparisons with the previous Val1.
QStringList expectedCommandItems()
{
    // The line is exactly 34 hyphens long, and the items are compared character by character.
    // ScriptFileMenuKeepsItsEmptyItems has a line of its own with 27.
    const QString dash(34, QLatin1Char('-'));
    const QStringList ops = {q("<>"), q("="), q(">"), q(">="), q("<"), q("<=")};
    QStringList items = {
        q("Select : Add / Remove command"), dash, q("Add Binary script"), dash, q("Fail_count = 0"), dash};
    // Each pair appears once, with the lower register on the left, and each register starts with
    // its comparison to the selected IREG. That gives 4 + 3 + 2 + 1 = 10 pairs.
    const QList<QPair<QString, QString>> pairs = {
        {q("TREG0"), q("Selected IREG")}, {q("TREG0"), q("TREG1")},         {q("TREG0"), q("TREG2")},
        {q("TREG0"), q("TREG3")},         {q("TREG1"), q("Selected IREG")}, {q("TREG1"), q("TREG2")},
        {q("TREG1"), q("TREG3")},         {q("TREG2"), q("Selected IREG")}, {q("TREG2"), q("TREG3")},
        {q("TREG3"), q("Selected IREG")},
    };
    // Each pair takes seven places, six comparisons and a line, so pair k starts at index 6 + 7k.
    // The fifth pair, TREG1 with the selected IREG, starts at 34, which puts its "=" at 35. All
    // ten fill 6 to 75.
    for (const auto& [a, b] : pairs) {
        for (const QString& op : ops)
            items << QStringLiteral("If %1 %2 %3 then Fail").arg(a, op, b);
        items << dash;
    }
    items << q("While (Fail_count = 0)") << q("While (Fail_count < MREG)") << q("While (Fail_count <> MREG)");
    // Five entries for each register: the comparison with MREG, the three other registers and a
    // line. These fill 79 to 98. Unlike the pairs above, both directions appear, so TREG0 <> TREG1
    // and TREG1 <> TREG0 are separate items.
    for (int r = 0; r < 4; ++r) {
        items << QStringLiteral("While (TREG%1 <> MREG)").arg(r);
        for (int o = 0; o < 4; ++o)
            if (o != r)
                items << QStringLiteral("While (TREG%1 <> TREG%2)").arg(r).arg(o);
        items << dash;
    }
    items << q("If_True_then_Execute_Below") << q("If_False_then_Execute_Below") << q("Go_to_Label_line")
          << dash << q("Start_of_script / End_of_Script") << dash;
    // Each register gives its whole value and then its four bytes from the highest down, so 25
    // items fill 105 to 129.
    for (const char* reg : {"TREG0", "TREG1", "TREG2", "TREG3", "MREG"}) {
        items << QStringLiteral("Next_Val1 = %1").arg(q(reg));
        for (const char* slice : {"[31:24]", "[23:16]", "[15:8]", "[7:0]"})
            items << QStringLiteral("Next_Val1 = %1%2").arg(q(reg), q(slice));
    }
    // The first of these items is spelled with underscores, unlike the other 24, so the generated
    // text is replaced afterwards. The fixed index holds only while exactly 105 items come before
    // it; a change further up has to move it.
    items[105] = q("Next_Val1_=_TREG0");
    items << dash;
    // These 24 comparisons run from 131 to 154 without lines between the registers, unlike the
    // groups of six further up.
    for (int r = 0; r < 4; ++r)
        for (const QString& op : ops)
            items << QStringLiteral("If TREG%1 %2 previous Val1 then Fail").arg(r).arg(op);
    items << dash << q("Remove selected command");
    return items;
}

// Builds the 99 operations by index: sums at 1 to 28, differences at 29 to 80, logic with MREG at
// 81 to 93 and clearing at 94 to 98, with the closing lines counted in.
QStringList expectedOperationItems()
{
    // An em dash, one hyphen, then twelve em dashes: the second character differs from the rest,
    // so this is not a plain repetition.
    const QString separator = q("\u2014-") + QString(12, QChar(0x2014));
    QStringList items = {q("Select : Operation")};
    // Seven items for each target: three that add another register to it, three that add two
    // others, and a line. For TREG0 the last three use the pairs 1+2, 1+3 and 2+3. As addition is
    // symmetric, j starts after i and each pair comes once.
    for (int d = 0; d < 4; ++d) {
        QList<int> others;
        for (int o = 0; o < 4; ++o)
            if (o != d)
                others << o;
        for (int o : others)
            items << QStringLiteral("TREG%1 = TREG%1 + TREG%2").arg(d).arg(o);
        for (int i = 0; i < others.size(); ++i)
            for (int j = i + 1; j < others.size(); ++j)
                items << QStringLiteral("TREG%1 = TREG%2 + TREG%3").arg(d).arg(others[i]).arg(others[j]);
        items << separator;
    }
    // Order matters in a difference, so all twelve ordered pairs of different registers are
    // listed, including those that use the target itself. With the line each block takes 13
    // places. In the first one, from 29, TREG2 - TREG0 is the seventh item, hence index 35.
    for (int d = 0; d < 4; ++d) {
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b)
                if (a != b)
                    items << QStringLiteral("TREG%1 = TREG%2 - TREG%3").arg(d).arg(a).arg(b);
        items << separator;
    }
    for (int d = 0; d < 4; ++d)
        for (const char* op : {"and", "or", "xor"})
            items << QStringLiteral("TREG%1 = TREG%1 %2 MREG").arg(d).arg(q(op));
    items << separator;
    for (int d = 0; d < 4; ++d)
        items << QStringLiteral("TREG%1 = 0").arg(d);
    items << q("MREG = 0");
    return items;
}

TEST_F(ScriptDesignBuilt, CommandMenuHoldsTheScriptVocabularyByIndex)
{
    auto& menu = get<kit::PopupMenu>("PopupMenu65");
    // Stops here on a wrong count, so that the lookups by index below are not made on a list of
    // another length.
    ASSERT_EQ(menu.listCount(), 157);
    EXPECT_EQ(menu.items(), expectedCommandItems());
    EXPECT_EQ(menu.listIndex(), 0);
    struct Spot
    {
        int index;
        const char* text;
    };
    // Written by hand at the seams between the groups, these entries check the generated list as
    // well. A slip in expectedCommandItems() that happened to match the table would still show
    // here with its index.
    for (const Spot& s : std::initializer_list<Spot>{{0, "Select : Add / Remove command"},
                                                     {2, "Add Binary script"},
                                                     {12, "----------------------------------"},
                                                     {35, "If TREG1 = Selected IREG then Fail"},
                                                     {76, "While (Fail_count = 0)"},
                                                     {101, "Go_to_Label_line"},
                                                     {103, "Start_of_script / End_of_Script"},
                                                     {105, "Next_Val1_=_TREG0"},
                                                     {106, "Next_Val1 = TREG0[31:24]"},
                                                     {129, "Next_Val1 = MREG[7:0]"},
                                                     {154, "If TREG3 <= previous Val1 then Fail"},
                                                     {156, "Remove selected command"}})
        EXPECT_EQ(menu.list(s.index), q(s.text)) << s.index;
}

TEST_F(ScriptDesignBuilt, ScriptFileMenuKeepsItsEmptyItems)
{
    // The two empty items sit at 6 and 8, between lines. Dropping them while the text is split
    // would move " Remove all script" away from index 10. That item also keeps its leading space.
    auto& menu = get<kit::PopupMenu>("PopupMenu75");
    const QString dash(27, QLatin1Char('-'));
    EXPECT_EQ(menu.items(), (QStringList{q("Select : ReLabel / SAVE / Remove script"), dash,
                                         q("ReLabel script"), dash, q("ReLabel and SAVE script"), dash,
                                         QString(), dash, QString(), dash, q(" Remove all script")}));
    EXPECT_EQ(menu.listIndex(), 0);
    EXPECT_TRUE(get<kit::PushButton>("PushButton17").bold());
}

TEST_F(ScriptDesignBuilt, OperationMenuHoldsNinetyNineItems)
{
    auto& menu = get<kit::PopupMenu>("PopupMenu76");
    ASSERT_EQ(menu.listCount(), 99);
    EXPECT_EQ(menu.items(), expectedOperationItems());
    const QString separator =
        q("\u2014-\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014");
    // These places follow from the block lengths: every 7 from 7 to 28 for the sums, every 13 from
    // 41 to 80 for the differences, and 93 after the twelve logic items.
    for (int i : {7, 14, 21, 28, 41, 54, 67, 80, 93})
        EXPECT_EQ(menu.list(i), separator) << i;
    EXPECT_EQ(menu.list(35), q("TREG0 = TREG2 - TREG0"));
    EXPECT_EQ(menu.list(48), q("TREG1 = TREG2 - TREG0"));
    EXPECT_EQ(menu.list(83), q("TREG0 = TREG0 xor MREG"));
    EXPECT_EQ(menu.list(98), q("MREG = 0"));
    EXPECT_EQ(menu.listIndex(), 0);
}

TEST_F(ScriptDesignBuilt, TransferAndWidthPopupsKeepTheirIndexes)
{
    // Both transfer menus put their title in front of this list, so in the menus TREG0 to TREG3
    // have the indexes 1 to 4, the line has 5 and IREG has 6.
    const QStringList registers = {q("TREG0"), q("TREG1"),       q("TREG2"),
                                   q("TREG3"), q("-----------"), q("IREG")};
    EXPECT_EQ(get<kit::PopupMenu>("PopupMenu73").items(), QStringList{q("Distination")} + registers);
    EXPECT_EQ(get<kit::PopupMenu>("PopupMenu74").items(), QStringList{q("Source")} + registers);
    // Only the first of the two menus can be used at the start; the second is built disabled.
    EXPECT_TRUE(get<kit::PopupMenu>("PopupMenu73").enabled());
    EXPECT_FALSE(get<kit::PopupMenu>("PopupMenu74").enabled());
    const QStringList widths = {q("Width"), q("08[bit]"), q("16[bit]"), q("32[bit]")};
    // The four register width menus and PopupMenu77 of the script area share one list, so an index
    // means the same width in all five.
    for (const char* name : {"PopupMenu69", "PopupMenu70", "PopupMenu71", "PopupMenu72", "PopupMenu77"}) {
        EXPECT_EQ(get<kit::PopupMenu>(name).items(), widths) << name;
        EXPECT_EQ(get<kit::PopupMenu>(name).listIndex(), 0) << name;
    }
    EXPECT_EQ(get<kit::PopupMenu>("PopupMenu44").items(), (QStringList{q("Break"), q("OFF"), q("ON")}));
}

TEST_F(ScriptDesignBuilt, SegmentTitlesWidthsAndSelection)
{
    struct Expected
    {
        const char* name;
        QStringList titles;
        int width;
        int selected;
    };
    // Both controls start with their last segment, "||", selected: index 1 of two and index 5 of
    // six. All segments of one control share a width.
    const Expected cases[] = {
        {"SegmentedControl3", {q("\u25EF"), q("||")}, 24, 1},
        {"SegmentedControl1",
         {q("\u21BA"), q(" \u3009"), q("\u3009!"), q(" \u300B"), q("|\u2190"), q("||")},
         26,
         5},
    };
    for (const Expected& e : cases) {
        auto& seg = get<kit::SegmentedControl>(e.name);
        // Checked with ASSERT because the loop uses the built control's count to index the
        // expected titles; a surplus segment would read past their end.
        ASSERT_EQ(seg.segmentCount(), e.titles.size()) << e.name;
        for (int i = 0; i < seg.segmentCount(); ++i) {
            EXPECT_EQ(seg.segment(i).title, e.titles[i]) << e.name << " " << i;
            EXPECT_EQ(seg.segment(i).width, e.width) << e.name << " " << i;
        }
        EXPECT_EQ(seg.selectedIndex(), e.selected) << e.name;
    }
    // The title starts with a blank on purpose, so nothing that reads the design text may trim it.
    // This line names that rule apart from the comparison above.
    EXPECT_EQ(get<kit::SegmentedControl>("SegmentedControl1").segment(1).title.at(0), QLatin1Char(' '));
}

TEST_F(ScriptDesignBuilt, ScriptListHasTwelveColumnsWithTwoHidden)
{
    auto& list = get<kit::Listbox>("Listbox1");
    ASSERT_EQ(list.columnCount(), 12);
    const QStringList headings = {q("Exe.No."),    q("Break"),     q("Command"),    q("Compare"),
                                  q("Val1"),       q("Ticks"),     q("Rdat"),       q("Result"),
                                  q("Label Name"), q("Label No."), q("ComGr. No."), q("Bit Width")};
    // The zeros at 5 and 10 belong to Ticks and ComGr. No., the same two columns that the loop
    // expects to be hidden.
    const int widths[] = {60, 50, 220, 100, 45, 0, 45, 45, 145, 75, 0, 75};
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(list.heading(c), headings[c]) << c;
        EXPECT_EQ(list.columnWidth(c), widths[c]) << c;
        EXPECT_EQ(list.columnHidden(c), c == 5 || c == 10) << c;
    }
    // Hidden columns still hold their cells.
    list.addRow(QStringList{q("*"), q("OFF"), q("Cmd"), q("XX"), q("00"), q("42"), q(""), q(""), q(""), q(""),
                            q("PLAY_panel_and_Push_0"), q("8")});
    // Cells are addressed by the column's number in the design, hidden ones included. If hiding a
    // column renumbered the others, "42" would not be found at 5.
    EXPECT_EQ(list.cell(0, 5), q("42"));
    EXPECT_EQ(list.cell(0, 10), q("PLAY_panel_and_Push_0"));
    EXPECT_TRUE(list.dragReorder());
    // These two are read back as the text the design holds, so "1" and "true" are strings here,
    // while dragReorder() above is the control's own setting.
    EXPECT_EQ(list.designProp(q("SelectionType")), q("1"));
    EXPECT_EQ(list.designProp(q("EnableDrag")), q("true"));
    EXPECT_EQ(list.bounds(), QRect(710, 10, 647, 518));
}

TEST_F(ScriptDesignBuilt, LabelTableHasTwoHundredColumnsAndThreeWidths)
{
    auto& table = get<kit::Listbox>("Listbox5");
    // The table has far more columns than headings: eight are named and the rest are blank. Index
    // 199 below is the last valid one.
    ASSERT_EQ(table.columnCount(), 200);
    const QStringList headings = {q("Label No."), q("Label Name"), q("Exe.No."), q("TREG0"),
                                  q("TREG1"),     q("TREG2"),      q("TREG3"),   q("MREG")};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(table.heading(c), headings[c]) << c;
    EXPECT_TRUE(table.heading(8).isEmpty());
    EXPECT_TRUE(table.heading(199).isEmpty());
    EXPECT_EQ(table.columnWidth(0), 60);
    EXPECT_EQ(table.columnWidth(1), 170);
    EXPECT_EQ(table.columnWidth(2), 60);
    // Of the eight named columns only the first three are shown; TREG0 to MREG at 3 to 7 are
    // hidden with the rest. ASSERT stops at the first wrong column, so that one mistake does not
    // print up to 197 failures.
    for (int c = 3; c < 200; ++c)
        ASSERT_TRUE(table.columnHidden(c)) << c;
    // The width list has 428 entries for 200 columns. The property keeps its full text, and the
    // extra entries add no columns.
    EXPECT_EQ(table.designProp(q("ColumnWidths")).split(QLatin1Char(',')).size(), 428);
    EXPECT_EQ(table.listCount(), 0);
    EXPECT_FALSE(table.visible());
}

TEST_F(ScriptDesignBuilt, StepTimerIsOffWithOneSecond)
{
    // The design sets the period while the mode is 0, so the timer has its 1000 milliseconds ready
    // but does not run until something changes the mode.
    auto& timer = get<kit::Timer>("Timer2");
    EXPECT_EQ(timer.mode(), 0);
    EXPECT_EQ(timer.period(), 1000);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.designEvents(), QStringList{q("Action")});
}

TEST_F(ScriptDesignBuilt, SpotValuesAsDesigned)
{
    // One field is followed through all its basic properties, to show that place, tab index, text,
    // state, alignment and page all get from the table into the built control.
    auto& tf14 = get<kit::TextField>("TextField14");
    EXPECT_EQ(tf14.bounds(), QRect(82, 289, 37, 20));
    EXPECT_EQ(tf14.tabIndex(), 11);
    EXPECT_EQ(tf14.text(), q("00"));
    EXPECT_FALSE(tf14.enabled());
    EXPECT_EQ(tf14.alignment(), 3);
    EXPECT_EQ(tf14.page(), 3);

    // One pixel to the right of the other rows' first field at 518. The offset belongs to the
    // design and is not to be evened out.
    EXPECT_EQ(get<kit::TextField>("TextField166").left(), 519);
    EXPECT_EQ(get<kit::Label>("Label102").width(), 81);
    EXPECT_EQ(get<kit::Label>("Label127").bounds(), QRect(436, 359, 80, 20));
    EXPECT_EQ(get<kit::Label>("Label127").textColor(), 0x0000FFu);
    EXPECT_EQ(get<kit::Label>("Label111").text(), q("Setting of CIREG address ( Checked address will be used "
                                                    "as the CIREG address in REGs tab pannel. )"));
}

TEST_F(ScriptDesignBuilt, RegisterByteFieldsCarryTheirRegistersColourAndState)
{
    // Uses the same rows as the data test, this time on built controls, for what that test does
    // not read: colour, state, alignment and read-only.
    for (const ByteFieldRow& f : byteFields) {
        auto& field = get<kit::TextField>(f.name);
        EXPECT_EQ(field.textColor(), f.color) << f.name;
        EXPECT_EQ(field.enabled(), f.enabled) << f.name;
        EXPECT_EQ(field.alignment(), 3) << f.name;
        EXPECT_FALSE(field.readOnly()) << f.name;
        EXPECT_EQ(field.text(), q("00")) << f.name;
    }
    for (const RegisterLineRow& l : registerLines) {
        // Fetched as the base type, because the rows mix popups, arrows and text fields and only
        // properties common to all controls are checked.
        const kit::Control& c = form->control(q(l.name));
        // The arrows wait for a width; popups and decimal fields are open from the start.
        EXPECT_EQ(c.enabled(), l.kind != Kind::UpDownArrows) << l.name;
        EXPECT_EQ(c.designEvents(), QString::fromLatin1(l.events).split(QLatin1Char(' '))) << l.name;
    }
}

// Enabled, visible and read-only are separate columns because the design combines them freely:
// TextField42 is enabled but read-only, and TextField43 is enabled but hidden.
struct FieldState
{
    const char* name;
    const char* text;
    bool enabled;
    bool visible;
    int alignment;
    // Set only for TextField42 and TextField216 among these rows. Both are enabled, so the user
    // can still enter them and copy from them.
    bool readOnly;
};

TEST_F(ScriptDesignBuilt, TextFieldsStartAsDesigned)
{
    const FieldState cases[] = {
        {"TextField205", "00", false, true, 3, false}, {"TextField208", "00", false, true, 3, false},
        {"TextField209", "0", true, true, 3, false},   {"TextField42", "", true, true, 1, true},
        {"TextField215", "", true, true, 3, false},    {"TextField216", "", true, true, 3, true},
        {"TextField43", "", true, false, 3, false},    {"TextField197", "0", true, true, 3, false},
        {"TextField76", "10", true, true, 3, false},   {"TextField220", "", true, false, 0, false},
        {"TextField162", "00", false, true, 3, false}, {"TextField199", "0", true, true, 3, false},
        {"TextField210", "00", true, true, 3, false},  {"TextField214", "0", true, true, 3, false},
    };
    for (const FieldState& f : cases) {
        auto& field = get<kit::TextField>(f.name);
        EXPECT_EQ(field.text(), q(f.text)) << f.name;
        EXPECT_EQ(field.enabled(), f.enabled) << f.name;
        EXPECT_EQ(field.visible(), f.visible) << f.name;
        EXPECT_EQ(field.alignment(), f.alignment) << f.name;
        EXPECT_EQ(field.readOnly(), f.readOnly) << f.name;
    }
    // A decimal field has the colour of its register's bytes: TextField199 matches TextField162 to
    // TextField165, and TextField214 is black like TextField210 to TextField213.
    EXPECT_EQ(get<kit::TextField>("TextField199").textColor(), 0x3080F4u);
    EXPECT_EQ(get<kit::TextField>("TextField78").textColor(), 0x008040u);
    EXPECT_EQ(get<kit::TextField>("TextField214").textColor(), 0x000000u);
}

// Label73 and Label44 are the two hidden rows. They still have their design text, so showing them
// later needs no new text.
struct LabelState
{
    const char* name;
    const char* text;
    int align;
    bool visible;
};

TEST_F(ScriptDesignBuilt, LabelsStartAsDesigned)
{
    const LabelState cases[] = {
        {"Label112", "Up/Down", 2, true},  {"Label73", "Ticks", 0, false},
        {"Label1", "Waiting", 0, true},    {"Label44", "F", 1, false},
        {"Label45", "?", 1, true},         {"Label104", "Packet No. :", 2, true},
        {"Label64", "0", 2, true},         {"Label67", "Play control", 1, true},
        {"Label116", "........", 1, true}, {"Label103", "TREG0", 1, true},
        {"Label114", "<=", 1, true},       {"Label49", "Selected CIREGs :", 2, true},
        {"Label50", "0", 1, true},         {"Label109", "CIREG (UInt) : Cashed IREG in PC", 0, true},
    };
    for (const LabelState& l : cases) {
        auto& label = get<kit::Label>(l.name);
        EXPECT_EQ(label.text(), q(l.text)) << l.name;
        EXPECT_EQ(label.textAlign(), l.align) << l.name;
        EXPECT_EQ(label.visible(), l.visible) << l.name;
    }
    EXPECT_EQ(get<kit::Label>("Label1").textColor(), 0x000000u);
}

TEST_F(ScriptDesignBuilt, ButtonsBoxesAndArrowsStartAsDesigned)
{
    // These three are the exception among the buttons checked here: they start disabled, are bold
    // and have AutoDeactivate off, while PushButton45 and PushButton71 below start enabled.
    for (const char* name : {"PushButton83", "PushButton82", "PushButton26"}) {
        EXPECT_FALSE(get<kit::PushButton>(name).enabled()) << name;
        EXPECT_TRUE(get<kit::PushButton>(name).bold()) << name;
        EXPECT_EQ(get<kit::PushButton>(name).designProp(q("AutoDeactivate")), q("false")) << name;
    }
    EXPECT_TRUE(get<kit::PushButton>("PushButton45").enabled());
    EXPECT_TRUE(get<kit::PushButton>("PushButton71").enabled());
    EXPECT_FALSE(get<kit::CheckBox>("CheckBox138").value());
    EXPECT_FALSE(get<kit::CheckBox>("CheckBox139").enabled());
    EXPECT_FALSE(get<kit::CheckBox>("CheckBox139").value());
    EXPECT_FALSE(get<kit::CheckBox>("CheckBox106").value());
    EXPECT_FALSE(get<kit::CheckBox>("CheckBox107").value());
    EXPECT_TRUE(get<kit::DisclosureTriangle>("DisclosureTriangle1").value());
    EXPECT_EQ(get<kit::ProgressBar>("ProgressBar2").value(), 0);
    EXPECT_EQ(get<kit::ProgressBar>("ProgressBar2").maximum(), 100);
    // Numbers 2 to 9 are the arrows of the four registers, which start disabled. Numbers 1, 10 and
    // 11 belong to the script area and work from the start, so the loop must not be widened to
    // cover them.
    for (int n = 2; n <= 9; ++n)
        EXPECT_FALSE(form->get<kit::UpDownArrows>(QStringLiteral("UpDownArrows%1").arg(n)).enabled()) << n;
    for (const char* name : {"UpDownArrows1", "UpDownArrows10", "UpDownArrows11"})
        EXPECT_TRUE(get<kit::UpDownArrows>(name).enabled()) << name;
    // These are the four records on page 8 in the census. They lie on the PWM / Motor tab and
    // start hidden, so opening that tab alone does not show them.
    for (const char* name : {"PushButton25", "PushButton18", "PushButton24", "PushButton32"}) {
        EXPECT_FALSE(get<kit::PushButton>(name).visible()) << name;
        EXPECT_EQ(get<kit::PushButton>(name).page(), 8) << name;
    }
}

} // namespace
