// The page panels: what is built, where, in which order, and with which
// design state. The records are checked as data and, built on a form, as controls.
#include "kit/Builder.h"
#include "kit/CheckBox.h"
#include "kit/Form.h"
#include "kit/GroupBox.h"
#include "kit/HandlerTable.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TabPanel.h"
#include "kit/TextArea.h"
#include "kit/TextField.h"
#include "platform/Services.h"
#include "support/DesignParentName.h"
#include "ui/main_window/WindowDesign.h"

#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

using kit::DesignRecord;
using kit::Kind;
using testsupport::parentName;

namespace {

// Every test reads the records through this one list. The function-local static is filled on the
// first call and never changed, so references from record() and indexes from position() stay valid
// and agree with each other for the whole run.
const std::vector<DesignRecord>& panels()
{
    static const std::vector<DesignRecord> records = ui::pagePanelsDesign();
    return records;
}

const DesignRecord& record(const std::string& name)
{
    for (const DesignRecord& r : panels())
        if (r.name == name)
            return r;
    // There is no empty record to return by reference, so an unknown name throws, and the test
    // framework reports that as a failure of the calling test.
    throw std::runtime_error("no design record " + name);
}

// Gives the index in build order, or -1 when no record has the name. Adjacency checks of the form
// position(a) == position(b) + 1 still fail when both names are absent, because -1 is not 0.
int position(const std::string& name)
{
    for (std::size_t i = 0; i < panels().size(); ++i)
        if (panels()[i].name == name)
            return int(i);
    return -1;
}

// Lists one entry per control and event, as name, underscore, event: TextField82 with the event
// KeyDown gives TextField82_KeyDown. A record's events are one string separated by spaces, so a
// control with two events gives two entries. Skipping empty parts matters for records without
// events, which would otherwise add a bare "Name_".
QStringList boundHandlers(const std::vector<DesignRecord>& records)
{
    QStringList out;
    for (const DesignRecord& r : records)
        for (const QString& e : QString::fromStdString(r.events).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            out << QString::fromStdString(r.name) + QLatin1Char('_') + e;
    return out;
}

// The page panels alone, on a form that has only the tab panel they lie on.
class PanelsOnForm : public ::testing::Test
{
protected:
    // Runs before each test, so every test gets its own canvas and form and may change control
    // states freely. The canvas must exist before the form, which is handed a raw pointer to it.
    void SetUp() override
    {
        canvas = std::make_unique<QWidget>();
        canvas->resize(1366, 668);
        form = std::make_unique<kit::Form>(canvas.get(), services);
        kit::Builder builder(*form, handlers);
        // The tab panel is built first because 180 of the page records name it as their parent.
        // Its captions are separated by newlines and record pages count them from 1: LCD is the
        // ninth caption and page 9. The blank tenth caption has to stay, or Firm. would no longer
        // be page 11.
        builder.build(
            {{"TabPanel1", Kind::TabPanel, "", 0, 9, 115, 684, 376,
              "MCU\nBinary\nREGs\nREGs adr.\nPIO\nSPI / I2C\nAnalog\nPWM / Motor\nLCD\n      \nFirm.", "", "",
              75}},
            kit::Defaults::Readouts);
        builder.build(panels(), kit::Defaults::Inputs);
        form->finishBuild();
    }
    void TearDown() override
    {
        // The form goes before the canvas it was given, the reverse of the order in SetUp.
        form.reset();
        canvas.reset();
    }
    template <class T> T& get(const char* name) { return form->get<T>(QString::fromLatin1(name)); }
    kit::PopupMenu& popup(const char* name) { return get<kit::PopupMenu>(name); }

    // Members are destroyed in reverse order of declaration, so services and handlers outlive the
    // form and must stay declared above it. The fixture itself adds nothing to the handler table;
    // tests look at the names of bound events, not at what a handler does.
    platform::Services services;
    kit::HandlerTable handlers;
    std::unique_ptr<QWidget> canvas;
    std::unique_ptr<kit::Form> form;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Census

TEST(PagePanelsDesign, CensusByKind)
{
    // Comparing whole maps catches a kind that is not expected at all as well as a wrong count.
    // The expected counts add up to the 206 records checked below, so a control added or removed
    // needs both numbers changed.
    std::map<Kind, int> byKind;
    for (const DesignRecord& r : panels())
        ++byKind[r.kind];
    const std::map<Kind, int> expected{
        {Kind::TextField, 95},  {Kind::Label, 32},    {Kind::PushButton, 16},
        {Kind::PopupMenu, 23},  {Kind::CheckBox, 18}, {Kind::GroupBox, 10},
        {Kind::RadioButton, 8}, {Kind::Listbox, 3},   {Kind::TextArea, 1},
    };
    EXPECT_EQ(byKind, expected);
    EXPECT_EQ(panels().size(), 206u);
}

TEST(PagePanelsDesign, CensusByPage)
{
    // Pages 3, 4 and 10 have no entry in the expected map, so a single record placed there fails
    // the comparison. The counts again add up to 206.
    std::map<int, int> byPage;
    for (const DesignRecord& r : panels())
        ++byPage[r.page];
    // MCU, Binary, PIO, SPI / I2C, Analog, PWM / Motor, LCD, Firm.; nothing on the window itself.
    const std::map<int, int> expected{{1, 16}, {2, 1}, {5, 19}, {6, 42}, {7, 2}, {8, 12}, {9, 105}, {11, 9}};
    EXPECT_EQ(byPage, expected);
}

TEST(PagePanelsDesign, CensusByContainer)
{
    // Group boxes count under their own parent and their members under the box. The eight in
    // GroupBox9 are the slave function popups, PopupMenu51 to PopupMenu58.
    std::map<std::string, int> byParent;
    for (const DesignRecord& r : panels())
        ++byParent[parentName(r)];
    const std::map<std::string, int> expected{
        {"TabPanel1", 180}, {"GroupBox24", 8}, {"GroupBox15", 2}, {"GroupBox16", 2}, {"GroupBox17", 2},
        {"GroupBox26", 1},  {"GroupBox27", 1}, {"GroupBox23", 1}, {"GroupBox25", 1}, {"GroupBox9", 8},
    };
    EXPECT_EQ(byParent, expected);
}

TEST(PagePanelsDesign, NamesAreUniqueAndNotTheScriptAreas)
{
    // Names must be unique because record() and position() stop at the first match, which would
    // hide a second record of the same name. The second loop only looks names up in the set and
    // adds none.
    std::set<std::string> names;
    for (const DesignRecord& r : panels())
        EXPECT_TRUE(names.insert(r.name).second) << r.name << " twice";
    for (const DesignRecord& r : ui::scriptAreaDesign())
        EXPECT_FALSE(names.count(r.name)) << r.name << " is built by the page panels and the script area";
}

TEST(PagePanelsDesign, NamesMatchTheirKind)
{
    static const std::map<Kind, std::string> prefix{
        {Kind::TextField, "TextField"},     {Kind::Label, "Label"},       {Kind::PushButton, "PushButton"},
        {Kind::PopupMenu, "PopupMenu"},     {Kind::CheckBox, "CheckBox"}, {Kind::GroupBox, "GroupBox"},
        {Kind::RadioButton, "RadioButton"}, {Kind::Listbox, "Listbox"},   {Kind::TextArea, "TextArea"},
    };
    for (const DesignRecord& r : panels()) {
        // at() throws for a kind missing from the table, so a new kind of control needs an entry
        // here too.
        const std::string& p = prefix.at(r.kind);
        // rfind with start position 0 can match only at the beginning, which makes it a
        // starts-with test. It is an ASSERT because the next line cuts the prefix off: TextField82
        // leaves "82" for stoi, which throws when the rest does not begin with a number.
        ASSERT_EQ(r.name.rfind(p, 0), 0u) << r.name;
        EXPECT_NO_THROW((void)std::stoi(r.name.substr(p.size()))) << r.name;
    }
}

TEST(PagePanelsDesign, GroupBoxesComeFirstAndShareTheirMembersPage)
{
    for (std::size_t i = 0; i < panels().size(); ++i) {
        const DesignRecord& r = panels()[i];
        const std::string parent = parentName(r);
        // The tab panel is not among these records, so position() would give -1 for it; its direct
        // children have no group box to check.
        if (parent == "TabPanel1")
            continue;
        const int box = position(parent);
        // This has to stop the test, because box is used as an index below and -1 converted to
        // size_t would lie far outside the list.
        ASSERT_GE(box, 0) << r.name << " lies in " << parent << ", which these panels do not build";
        EXPECT_LT(box, int(i)) << r.name << " comes before its group box";
        EXPECT_EQ(panels()[std::size_t(box)].kind, Kind::GroupBox);
        EXPECT_EQ(panels()[std::size_t(box)].page, r.page) << r.name;
    }
}

// The first six build chunks after the pages' first controls hold nothing but page-panel controls: thirty each,
// with known first and last names and binding counts.
TEST(PagePanelsDesign, FirstSixChunksKeepTheirDesignOrder)
{
    struct Chunk
    {
        const char* first;
        const char* last;
        // Counts control and event pairs, not controls. The six values add up to 63 of the 76
        // bindings in all, which leaves 13 for the 26 records after these 180.
        int bindings;
    };
    const Chunk chunks[] = {
        {"CheckBox117", "TextField96", 16},  {"TextField97", "TextField124", 2},
        {"TextField125", "TextField154", 0}, {"TextField155", "RadioButton23", 19},
        {"Label106", "Label80", 5},          {"Label100", "PushButton16", 21},
    };
    for (int k = 0; k < 6; ++k) {
        const auto begin = panels().begin() + 30 * k;
        EXPECT_EQ(begin->name, chunks[k].first) << "chunk " << k;
        EXPECT_EQ((begin + 29)->name, chunks[k].last) << "chunk " << k;
        // The braces build a temporary vector from an iterator range, copying the thirty records
        // from begin up to but not including begin + 30. For k = 1 these are records 30 to 59.
        EXPECT_EQ(boundHandlers({begin, begin + 30}).size(), chunks[k].bindings) << "chunk " << k;
    }
}

TEST(PagePanelsDesign, OrderWithinPagesAsDesigned)
{
    // Go home and the type popup come between row 0 and row 1 of the grid.
    EXPECT_EQ(position("PushButton34"), position("TextField101") + 1);
    // TextField101 is the last cell of row 0 (82 + 19) and TextField102 the first of row 1. Two
    // controls stand between them, hence the distance of 3.
    EXPECT_EQ(position("PopupMenu49"), position("TextField101") + 2);
    EXPECT_EQ(position("TextField102"), position("TextField101") + 3);
    // TextField161 is the last of the 80 cells, 82 + 79, so the character list is built directly
    // after the grid.
    EXPECT_EQ(position("Listbox4"), position("TextField161") + 1);
    // Slave 7's popup is made before slave 6's; the cursor setting popup and PinMap follow them.
    EXPECT_EQ(position("PopupMenu58") + 1, position("PopupMenu57"));
    EXPECT_EQ(position("PopupMenu57") + 1, position("PopupMenu59"));
    EXPECT_EQ(position("PopupMenu59") + 1, position("PushButton42"));
    // The read-outs and Set cursor come just before the grid's number labels.
    EXPECT_EQ(position("PushButton44") + 1, position("Label86"));
    EXPECT_GT(position("Label86"), position("TextField161"));
    // Data bytes 2-7, then byte 1; byte 0 much later.
    EXPECT_EQ(position("TextField196") + 1, position("TextField190"));
    // Byte i is TextField189 + i. The distance of 5 puts bytes 2 to 7, TextField191 to
    // TextField196, in one run, with byte 1 directly behind it.
    EXPECT_EQ(position("TextField191") + 5, position("TextField196"));
    EXPECT_GT(position("TextField189"), position("PopupMenu6"));
    // The Firm. page is one block, in table order, after the maker label.
    const char* firm[] = {"Label81",     "TextArea2",   "TextField219", "PushButton72",
                          "Listbox6",    "PopupMenu40", "PopupMenu41",  "CheckBox134",
                          "PopupMenu42", "Listbox7",    "PushButton79"};
    // Each name is compared with the one before it, so the loop starts at 1. Listbox7 belongs in
    // this run although it lies on page 2: the order checked is build order, which may cross
    // pages.
    for (std::size_t i = 1; i < std::size(firm); ++i)
        EXPECT_EQ(position(firm[i]), position(firm[i - 1]) + 1) << firm[i];
    EXPECT_LT(position("CheckBox133"), position("Label81"));
    EXPECT_EQ(panels().back().name, "Label16");
}

TEST(PagePanelsDesign, BoundHandlersAreUniqueAndCounted)
{
    const QStringList bound = boundHandlers(panels());
    EXPECT_EQ(bound.size(), 76);
    // A set drops duplicates, so equal sizes mean that no control binds the same event twice.
    EXPECT_EQ(QSet<QString>(bound.begin(), bound.end()).size(), bound.size());

    std::map<std::string, int> byEvent;
    for (const DesignRecord& r : panels())
        for (const QString& e : QString::fromStdString(r.events).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            ++byEvent[e.toStdString()];
    // The four event counts add up to the 76 bindings checked above.
    const std::map<std::string, int> expected{
        {"Action", 40}, {"Change", 20}, {"KeyDown", 15}, {"CellClick", 1}};
    EXPECT_EQ(byEvent, expected);
}

// ---------------------------------------------------------------------------------------------
// LCD grid

TEST(PagePanelsDesign, LcdCellsFollowTheirPattern)
{
    // Cells are numbered row by row from 82, so row 3, column 19 is TextField161 at left 31 + 494
    // = 525 and top 208 + 84 = 292. A step of 26 by 28 with cells of 20 by 22 leaves 6 pixels
    // between neighbours both ways.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 20; ++c) {
            const DesignRecord& cell = record("TextField" + std::to_string(82 + 20 * r + c));
            SCOPED_TRACE(cell.name);
            EXPECT_EQ(cell.kind, Kind::TextField);
            EXPECT_EQ(parentName(cell), "TabPanel1");
            EXPECT_EQ(cell.page, 9);
            EXPECT_EQ(cell.left, 31 + 26 * c);
            EXPECT_EQ(cell.top, 208 + 28 * r);
            EXPECT_EQ(cell.width, 20);
            EXPECT_EQ(cell.height, 22);
            // Row 0 has tab indexes 1 to 20 and row 1 starts at 24, so the formula changes after
            // the first row. From there on the numbering runs without gaps up to 83.
            EXPECT_EQ(cell.tabIndex, r == 0 ? 1 + c : 4 + 20 * r + c);
            EXPECT_EQ(cell.text, "");
        }
    }
}

TEST_F(PanelsOnForm, LcdGridStartsWithTheCursorCellOnly)
{
    // Here k runs over the whole grid as 20 * row + column. Only k = 0, the top left cell, is
    // enabled, has its own back colour and binds KeyDown; the other 79 are disabled and white.
    for (int k = 0; k < 80; ++k) {
        auto& cell = form->get<kit::TextField>(QStringLiteral("TextField%1").arg(82 + k));
        SCOPED_TRACE(cell.name().toStdString());
        EXPECT_TRUE(cell.readOnly());
        EXPECT_EQ(cell.alignment(), 2);
        // This is read without selecting the LCD page first. Whether a control appears on the
        // current page is a separate question, asked with isShown() in the last test.
        EXPECT_TRUE(cell.visible());
        EXPECT_EQ(cell.enabled(), k == 0);
        EXPECT_EQ(cell.backColor(), k == 0 ? 0xA0FFFFu : 0xFFFFFFu);
        EXPECT_EQ(cell.designEvents(), k == 0 ? QStringList{QStringLiteral("KeyDown")} : QStringList{});
    }
}

TEST_F(PanelsOnForm, LcdNumberLabels)
{
    struct Row
    {
        const char* name;
        const char* text;
        int left, top;
    };
    // Positions are written out because they do not follow the grid exactly. The label for column
    // 4 is at 136 where the cell starts at 135, but the one for column 12 is at 342 where the cell
    // starts at 343. Row labels sit one pixel below the cell top, except the last, which is level
    // with it at 292.
    const Row rows[] = {{"Label86", "0", 32, 186},   {"Label87", "4", 136, 186},  {"Label88", "8", 240, 186},
                        {"Label89", "12", 342, 186}, {"Label90", "16", 446, 186}, {"Label91", "0", 12, 209},
                        {"Label92", "1", 12, 237},   {"Label93", "2", 12, 265},   {"Label94", "3", 12, 292}};
    for (const Row& r : rows) {
        auto& l = get<kit::Label>(r.name);
        EXPECT_EQ(l.text(), QString::fromUtf8(r.text)) << r.name;
        EXPECT_EQ(l.bounds(), QRect(r.left, r.top, 18, 20)) << r.name;
        EXPECT_EQ(l.textAlign(), 1) << r.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Spot checks of the built controls

TEST_F(PanelsOnForm, PopupItemsAndChoices)
{
    struct Row
    {
        const char* name;
        int count;
        int shown;
        // Index, counted from 0, of the one item whose text is compared. It is independent of
        // shown, the item selected at the start: PopupMenu41 shows item 0 while item 3 is probed.
        // Where probe is count - 1, the row also pins the end of the list.
        int probe;
        const char* probeText;
        bool enabled;
    };
    const Row rows[] = {
        {"PopupMenu66", 28, 0, 0, "Int. Settring time", false},
        {"PopupMenu67", 28, 0, 13, "1[mS]", false},
        {"PopupMenu68", 28, 0, 27, "800[mS]", false},
        {"PopupMenu41", 4, 0, 3, "AVR ATMega2560", true},
        {"PopupMenu40", 3, 0, 2, "USBasp", true},
        {"PopupMenu42", 4, 2, 2, "AVR 16[MHz]", false},
        {"PopupMenu9", 3, 1, 1, "Write", false},
        {"PopupMenu11", 9, 0, 1, " 1 data", true},
        {"PopupMenu10", 10, 0, 9, "IREG[8]", true},
        {"PopupMenu6", 8, 0, 7, "CLK = 125[Kbps]", true},
        {"PopupMenu49", 3, 0, 1, "16 x 2  LCD", true},
        {"PopupMenu59", 5, 0, 3, "Cursor blink off", true},
        {"PopupMenu62", 3, 0, 2, "Move then Set", true},
        {"PopupMenu5", 6, 0, 5, "1/1024", true},
        {"PopupMenu63", 10, 0, 2, "Int. PC3=“L” -> Start", false},
        {"PopupMenu51", 10, 0, 5, "SPI + LCD", false},
        {"PopupMenu58", 10, 0, 9, "I2C + LCD", false},
    };
    for (const Row& r : rows) {
        auto& p = popup(r.name);
        SCOPED_TRACE(r.name);
        EXPECT_EQ(p.listCount(), r.count);
        EXPECT_EQ(p.listIndex(), r.shown);
        // The expected text goes through fromUtf8 because some items hold characters outside
        // ASCII, such as the curly quotes in PopupMenu63. Leading blanks, as in " 1 data", are
        // part of the comparison.
        EXPECT_EQ(p.list(r.probe), QString::fromUtf8(r.probeText));
        EXPECT_EQ(p.enabled(), r.enabled);
    }
    EXPECT_EQ(popup("PopupMenu11").list(8), QStringLiteral(" 8 datas"));
    EXPECT_EQ(popup("PopupMenu9").text(), QStringLiteral("Write"));
    EXPECT_FALSE(popup("PopupMenu42").visible());
}

TEST_F(PanelsOnForm, SettlingPopupsShareOneItemList)
{
    // PopupMenu66 serves as the reference for the other two, so the item texts need checking only
    // once. Index 0 is a title and not a time, which is why the times start at index 1. value()
    // gives an empty string past the end, so a list that is too short fails the comparison instead
    // of stopping the program.
    const QStringList items = popup("PopupMenu66").items();
    EXPECT_EQ(popup("PopupMenu67").items(), items);
    EXPECT_EQ(popup("PopupMenu68").items(), items);
    // Microseconds up to index 12, milliseconds from 13: the index is the settling code sent.
    EXPECT_EQ(items.value(1), QStringLiteral("0[uS]"));
    EXPECT_EQ(items.value(12), QStringLiteral("800[uS]"));
    EXPECT_EQ(items.value(18), QStringLiteral("10[mS]"));
    for (const char* name : {"PopupMenu66", "PopupMenu67", "PopupMenu68"}) {
        EXPECT_EQ(popup(name).top(), 152) << name;
        EXPECT_EQ(popup(name).width(), 131) << name;
    }
    EXPECT_EQ(popup("PopupMenu66").left(), 88);
    EXPECT_EQ(popup("PopupMenu67").left(), 315);
    EXPECT_EQ(popup("PopupMenu68").left(), 543);
}

TEST_F(PanelsOnForm, SlaveFunctionPopupsRowPerSlave)
{
    const QStringList items = popup("PopupMenu51").items();
    for (int n = 0; n < 8; ++n) {
        // Slave n has PopupMenu51 + n, and its place on the screen follows n: slave 7 is at top
        // 183 + 175 = 358. Build order and tab order differ from this for the last two slaves.
        auto& p = form->get<kit::PopupMenu>(QStringLiteral("PopupMenu%1").arg(51 + n));
        SCOPED_TRACE(n);
        EXPECT_EQ(p.items(), items);
        EXPECT_EQ(p.parentName(), QStringLiteral("GroupBox9"));
        EXPECT_EQ(p.bounds(), QRect(490, 183 + 25 * n, 173, 20));
        EXPECT_EQ(p.listIndex(), 0);
        EXPECT_FALSE(p.enabled());
    }
    // Tabbing visits slave 7 before slave 6.
    EXPECT_EQ(popup("PopupMenu56").tabIndex(), 8);
    EXPECT_EQ(popup("PopupMenu58").tabIndex(), 9);
    EXPECT_EQ(popup("PopupMenu57").tabIndex(), 10);
    EXPECT_EQ(items.value(7), QStringLiteral("I2C only"));
}

TEST_F(PanelsOnForm, RadioButtonsSelectedOnePerBox)
{
    // All eight radio buttons of the census, in four pairs with the selected button first. Both
    // states are checked, so a pair with two buttons selected fails as well as one with none.
    const std::pair<const char*, bool> radios[] = {
        {"RadioButton22", true}, {"RadioButton23", false}, {"RadioButton18", true}, {"RadioButton19", false},
        {"RadioButton20", true}, {"RadioButton21", false}, {"RadioButton16", true}, {"RadioButton17", false},
    };
    for (const auto& [name, selected] : radios)
        EXPECT_EQ(get<kit::RadioButton>(name).value(), selected) << name;
    EXPECT_EQ(get<kit::RadioButton>("RadioButton22").caption(), QStringLiteral("Set IREG by this pannel"));
    EXPECT_EQ(get<kit::RadioButton>("RadioButton18").caption(),
              QStringLiteral("LeadingEdge=Rize / TrailingEdge=Fall"));
}

TEST_F(PanelsOnForm, SpiTransferBytes)
{
    // The labels are not evenly spaced, with steps of 39 to 41 pixels and widths of 31 to 33, so
    // they need tables. The fields below them keep an exact step of 40.
    const int labelLeft[] = {348, 388, 428, 468, 507, 548, 587, 628};
    const int labelWidth[] = {31, 32, 32, 31, 33, 32, 33, 32};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        auto& l = form->get<kit::Label>(QStringLiteral("Label%1").arg(35 + i));
        EXPECT_EQ(l.text(), QStringLiteral("0x0%1").arg(i));
        EXPECT_EQ(l.bounds(), QRect(labelLeft[i], 301, labelWidth[i], 20));
        auto& f = form->get<kit::TextField>(QStringLiteral("TextField%1").arg(189 + i));
        EXPECT_EQ(f.text(), QStringLiteral("00"));
        EXPECT_EQ(f.bounds(), QRect(346 + 40 * i, 324, 36, 22));
        // Tab order runs from byte 0 to byte 7, indexes 79 to 86, although byte 0 is built last
        // and byte 1 after byte 7. Tab indexes therefore cannot be derived from build order.
        EXPECT_EQ(f.tabIndex(), 79 + i);
        EXPECT_FALSE(f.enabled());
        EXPECT_EQ(f.alignment(), 2);
        EXPECT_EQ(f.parentName(), QStringLiteral("TabPanel1"));
    }
    EXPECT_EQ(get<kit::Label>("Label134").text(), QStringLiteral("Slave address (Used for I2C) : "));
    EXPECT_EQ(get<kit::Label>("Label119").text(), QStringLiteral("Not selected"));
    EXPECT_FALSE(get<kit::TextField>("TextField240").enabled());
    EXPECT_FALSE(get<kit::PushButton>("PushButton8").enabled());
    EXPECT_TRUE(get<kit::PushButton>("PushButton8").bold());
}

TEST_F(PanelsOnForm, StatesCalledOutByTheDesign)
{
    // MCU page.
    EXPECT_TRUE(get<kit::CheckBox>("CheckBox133").value());
    EXPECT_FALSE(get<kit::CheckBox>("CheckBox137").value());
    // A hidden control is still built and can be found by name, so its state can be read like that
    // of any other.
    EXPECT_FALSE(get<kit::PushButton>("PushButton42").visible());
    auto& maker = get<kit::Label>("Label81");
    EXPECT_EQ(maker.text(), QStringLiteral("Orvenco "));
    EXPECT_TRUE(maker.italic());
    EXPECT_EQ(maker.textSize(), 20);
    EXPECT_EQ(maker.textColor(), 0x3080F4u);
    EXPECT_EQ(maker.textAlign(), 1);
    EXPECT_TRUE(get<kit::GroupBox>("GroupBox7").enabled());
    // LCD page.
    EXPECT_FALSE(get<kit::PushButton>("PushButton44").enabled());
    EXPECT_TRUE(get<kit::PushButton>("PushButton39").bold());
    EXPECT_EQ(get<kit::PushButton>("PushButton35").caption(), QStringLiteral("↑"));
    EXPECT_EQ(get<kit::PushButton>("PushButton38").caption(), QStringLiteral("→"));
    EXPECT_EQ(get<kit::TextField>("TextField180").text(), QStringLiteral("0"));
    EXPECT_TRUE(get<kit::TextField>("TextField181").readOnly());
    auto& chars = get<kit::Listbox>("Listbox4");
    EXPECT_EQ(chars.columnCount(), 2);
    EXPECT_EQ(chars.columnWidth(0), 40);
    EXPECT_EQ(chars.columnWidth(1), 472);
    EXPECT_EQ(chars.heading(1), QStringLiteral("Character List"));
    // The list starts with its columns and heading in place but without rows.
    EXPECT_EQ(chars.listCount(), 0);
    // PIO page.
    for (int k = 117; k <= 131; ++k) {
        auto& box = form->get<kit::CheckBox>(QStringLiteral("CheckBox%1").arg(k));
        EXPECT_EQ(box.caption(), QStringLiteral("Int.")) << k;
        EXPECT_FALSE(box.enabled()) << k;
        EXPECT_FALSE(box.value()) << k;
        EXPECT_EQ(box.left(), k <= 123 ? 407 : 634) << k;
    }
    EXPECT_EQ(get<kit::CheckBox>("CheckBox124").bounds(), QRect(634, 192, 42, 20));
    EXPECT_EQ(get<kit::CheckBox>("CheckBox123").bounds(), QRect(407, 375, 50, 20));
    EXPECT_TRUE(get<kit::PushButton>("PushButton16").enabled());
    // Analog and PWM / Motor pages.
    EXPECT_EQ(get<kit::Label>("Label33").text(), QStringLiteral("ADC fs = xxxx[KHz]"));
    EXPECT_EQ(get<kit::Label>("Label80").text(), QStringLiteral("[%] "));
    EXPECT_FALSE(get<kit::Label>("Label80").enabled());
    EXPECT_EQ(get<kit::Label>("Label100").textAlign(), 2);
    auto& duty = get<kit::TextField>("TextField182");
    EXPECT_EQ(duty.text(), QStringLiteral("100"));
    EXPECT_EQ(duty.alignment(), 3);
    // Read-only and disabled are separate states and this field has both; the LCD cursor cell, for
    // comparison, is read-only but enabled.
    EXPECT_TRUE(duty.readOnly());
    EXPECT_FALSE(duty.enabled());
    EXPECT_FALSE(get<kit::PushButton>("PushButton46").enabled());
    EXPECT_FALSE(get<kit::PushButton>("PushButton47").enabled());
    EXPECT_EQ(get<kit::PushButton>("PushButton47").parentName(), QStringLiteral("GroupBox25"));
    EXPECT_EQ(get<kit::TextField>("TextField188").parentName(), QStringLiteral("TabPanel1"));
    EXPECT_TRUE(get<kit::PushButton>("PushButton84").enabled());
    // Firm. page and the converted codes.
    EXPECT_FALSE(get<kit::PushButton>("PushButton72").enabled());
    EXPECT_FALSE(get<kit::PushButton>("PushButton79").visible());
    EXPECT_EQ(get<kit::CheckBox>("CheckBox134").caption(), QStringLiteral("Enable「Update Firm.」button !"));
    EXPECT_EQ(get<kit::Listbox>("Listbox6").columnCount(), 5);
    auto& codes = get<kit::Listbox>("Listbox7");
    EXPECT_EQ(codes.page(), 2);
    EXPECT_EQ(codes.columnCount(), 2);
    EXPECT_EQ(codes.columnWidth(1), 1000);
    EXPECT_EQ(codes.heading(1), QStringLiteral("Converted Binary Code"));
    EXPECT_EQ(get<kit::TextArea>("TextArea2").text(), QString());
}

TEST_F(PanelsOnForm, ControlsShowOnlyOnTheirPage)
{
    // The pointer can be dereferenced because SetUp builds TabPanel1 before any test body runs.
    auto& tabs = *form->tabPanel();
    // The tab value counts from 0 while record pages count from 1, so value 8 selects page 9. The
    // page refresh is requested explicitly after each change, before isShown() is read.
    tabs.setValue(8, kit::Fire::Never); // LCD
    form->refreshPages();
    // The last grid cell is disabled and still counts as shown, so isShown() does not depend on
    // the enabled state.
    EXPECT_TRUE(get<kit::TextField>("TextField161").isShown());
    EXPECT_FALSE(get<kit::RadioButton>("RadioButton22").isShown());
    tabs.setValue(5, kit::Fire::Never); // SPI / I2C
    form->refreshPages();
    EXPECT_TRUE(get<kit::RadioButton>("RadioButton22").isShown());
    EXPECT_TRUE(get<kit::Label>("Label119").isShown());
    // Checking the cell again after the switch proves that leaving a page hides its controls, not
    // just that entering one shows them.
    EXPECT_FALSE(get<kit::TextField>("TextField161").isShown());
}
