#include "KitFixture.h"

#include "kit/CheckBox.h"
#include "kit/GroupBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/Slider.h"
#include "kit/TabPanel.h"
#include "kit/TextField.h"
#include "kit/Timer.h"

#include <cstring>

using kit::DesignRecord;
using kit::Kind;

namespace {

constexpr kit::DesignParent OnPage = kit::DesignParent::tabPanel();

std::vector<DesignRecord> sampleDesign()
{
    return {
        {"TabPanel1", Kind::TabPanel, "", 0, 9, 115, 684, 376, "MCU\nBinary\nREGs", "", "Change"},
        {"CheckBox1", Kind::CheckBox, OnPage, 1, 20, 150, 100, 20, "Auto", "Value=true", "Action"},
        {"PopupMenu1", Kind::PopupMenu, OnPage, 1, 20, 180, 100, 20, "a\nb\n-\n \nc\n", "ListIndex=1", "Change"},
        {"RadioButton1", Kind::RadioButton, OnPage, 1, 20, 210, 100, 20, "One", "", "Action"},
        {"RadioButton2", Kind::RadioButton, OnPage, 1, 20, 230, 100, 20, "Two", "Value=true", "Action"},
        {"Slider1", Kind::Slider, OnPage, 2, 20, 260, 100, 20, "", "Minimum=0 Maximum=255 Value=100",
         "ValueChanged"},
        {"TextField1", Kind::TextField, "", 0, 10, 10, 80, 22, "31F0FF", "TextColor=0xFF0000 Bold=true", "KeyDown"},
        {"Label1", Kind::Label, "", 0, 10, 40, 80, 22, "Status", "", ""},
        {"Timer1", Kind::Timer, "", 0, 0, 0, 0, 0, "", "Mode=0 Period=4000", "Action"},
    };
}

} // namespace

TEST_F(KitFixture, DesignValuesRunNoHandler)
{
    for (const char* h : {"TabPanel1_Change", "CheckBox1_Action", "PopupMenu1_Change", "RadioButton1_Action",
                          "RadioButton2_Action", "Slider1_ValueChanged", "TextField1_KeyDown", "Timer1_Action"})
        logHandler(QString::fromLatin1(h));
    build(sampleDesign());

    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(form->get<kit::CheckBox>(QStringLiteral("CheckBox1")).value());
    EXPECT_EQ(form->get<kit::PopupMenu>(QStringLiteral("PopupMenu1")).listIndex(), 1);
    EXPECT_TRUE(form->get<kit::RadioButton>(QStringLiteral("RadioButton2")).value());
    EXPECT_EQ(form->get<kit::Slider>(QStringLiteral("Slider1")).value(), 100);
    EXPECT_FALSE(form->get<kit::Timer>(QStringLiteral("Timer1")).isRunning());
    EXPECT_EQ(form->get<kit::Timer>(QStringLiteral("Timer1")).period(), 4000);
    EXPECT_EQ(form->get<kit::TextField>(QStringLiteral("TextField1")).textColor(), 0xFF0000u);
    EXPECT_TRUE(form->get<kit::TextField>(QStringLiteral("TextField1")).bold());
}

TEST_F(KitFixture, RegistryKeepsDesignOrderAndFailsLoudly)
{
    build(sampleDesign());
    ASSERT_EQ(form->count(), 9);
    EXPECT_EQ(form->controls().front()->name(), QStringLiteral("TabPanel1"));
    EXPECT_EQ(form->controls().back()->name(), QStringLiteral("Timer1"));
    EXPECT_THROW(form->get<kit::PushButton>(QStringLiteral("NoSuchControl")), kit::FormError);
    EXPECT_THROW(form->get<kit::PushButton>(QStringLiteral("Label1")), kit::FormError);
    EXPECT_NO_THROW(form->get<kit::Control>(QStringLiteral("Label1")));
    // Handlers name controls by literal; that lookup finds the same controls and fails the same way.
    EXPECT_EQ(&form->get<kit::Timer>("Timer1"), &form->get<kit::Timer>(QStringLiteral("Timer1")));
    EXPECT_THROW(form->get<kit::PushButton>("NoSuchControl"), kit::FormError);
    EXPECT_THROW(form->get<kit::PushButton>("Label1"), kit::FormError);
    EXPECT_EQ(form->find("Timer"), nullptr);
    // A name that is not a literal may change where it stands; the lookup follows what it reads.
    char name[16] = "Timer1";
    EXPECT_EQ(form->find(name), &form->get<kit::Timer>(QStringLiteral("Timer1")));
    std::strcpy(name, "Label1");
    EXPECT_EQ(form->find(name), form->find(QStringLiteral("Label1")));
    std::strcpy(name, "Label9");
    EXPECT_EQ(form->find(name), nullptr);
    // Asked again, or by the same buffer holding another name, a lookup answers as the first time.
    EXPECT_THROW(form->get<kit::PushButton>("Label1"), kit::FormError) << "asked again";
    EXPECT_EQ(&form->get<kit::Control>("Label1"), form->find(QStringLiteral("Label1")));
    std::strcpy(name, "Timer1");
    EXPECT_EQ(&form->get<kit::Timer>(name), &form->get<kit::Timer>(QStringLiteral("Timer1")));
    std::strcpy(name, "Label1");
    EXPECT_THROW(form->get<kit::Timer>(name), kit::FormError);
    EXPECT_EQ(&form->get<kit::Label>(name), &form->get<kit::Label>(QStringLiteral("Label1")));
    // Forms are told apart even where a new one takes the old one's address.
    const quint64 first = form->serial();
    form.reset();
    form = std::make_unique<kit::Form>(canvas.get(), services);
    EXPECT_NE(form->serial(), first);
}

TEST_F(KitFixture, BadDesignStopsTheBuildAtThatRecord)
{
    kit::GroupBox* unbuilt = nullptr;
    const std::vector<std::vector<DesignRecord>> bad = {
        {{"A", Kind::Label, "", 0, 0, 0, 1, 1, "", "NoSuchProperty=1", ""}},
        {{"A", Kind::Label, "", 0, 0, 0, 1, 1, "", "Enabled=maybe", ""}},
        {{"A", Kind::Label, "", 0, 0, 0, 1, 1, "", "", ""}, {"A", Kind::Label, "", 0, 0, 0, 1, 1, "", "", ""}},
        {{"A", Kind::Label, kit::in(unbuilt), 0, 0, 0, 1, 1, "", "", ""}},
        {{"A", Kind::Label, OnPage, 1, 0, 0, 1, 1, "", "", ""}},
        {{"A", Kind::Label, "", 0, 0, 0, 1, 1, "", "HelpTag=\"unterminated", ""}},
    };
    for (const auto& records : bad) {
        TearDown();
        SetUp();
        EXPECT_THROW(build(records), kit::FormError);
    }
    TearDown();
    SetUp();
    EXPECT_THROW(build({{"L1", Kind::Label, "", 0, 0, 0, 1, 1, "", "", ""},
                        {"L2", Kind::Label, "", 0, 0, 0, 1, 1, "", "Bogus=1", ""},
                        {"L3", Kind::Label, "", 0, 0, 0, 1, 1, "", "", ""}}),
                 kit::FormError);
    EXPECT_NE(form->find(QStringLiteral("L1")), nullptr);
    EXPECT_EQ(form->find(QStringLiteral("L3")), nullptr);
}

TEST_F(KitFixture, PropsParseQuotedValues)
{
    const auto props = kit::Builder::parseProps("ColumnWidths=\"60,50, 220\" Enabled=false  HelpTag=\"a \\\"b\\\"\"");
    ASSERT_EQ(props.size(), 3);
    EXPECT_EQ(props[0].first, QStringLiteral("ColumnWidths"));
    EXPECT_EQ(props[0].second, QStringLiteral("60,50, 220"));
    EXPECT_EQ(props[1].second, QStringLiteral("false"));
    EXPECT_EQ(props[2].second, QStringLiteral("a \"b\""));
}

TEST_F(KitFixture, UnimplementedHandlersAreNotedNotBound)
{
    logHandler(QStringLiteral("CheckBox1_Action"));
    build(sampleDesign());
    const QStringList unbound = form->unboundHandlers();
    EXPECT_TRUE(unbound.contains(QStringLiteral("PopupMenu1_Change")));
    EXPECT_FALSE(unbound.contains(QStringLiteral("CheckBox1_Action")));
    EXPECT_EQ(form->get<kit::Control>(QStringLiteral("PopupMenu1")).designEvents(),
              QStringList{QStringLiteral("Change")});
}

TEST_F(KitFixture, KindDefaultsDifferBetweenReadoutsAndInputs)
{
    const std::vector<DesignRecord> one = {
        {"TextField1", Kind::TextField, "", 0, 0, 0, 10, 10, "", "", ""},
        {"Label1", Kind::Label, "", 0, 0, 0, 10, 10, "", "", ""},
        {"PopupMenu1", Kind::PopupMenu, "", 0, 0, 0, 10, 10, "a", "", ""},
    };
    build(one, kit::Defaults::Readouts);
    EXPECT_FALSE(form->get<kit::TextField>(QStringLiteral("TextField1")).enabled());
    EXPECT_EQ(form->get<kit::TextField>(QStringLiteral("TextField1")).alignment(), 3);
    EXPECT_EQ(form->get<kit::Label>(QStringLiteral("Label1")).textAlign(), 1);
    EXPECT_FALSE(form->get<kit::PopupMenu>(QStringLiteral("PopupMenu1")).enabled());

    TearDown();
    SetUp();
    build(one, kit::Defaults::Inputs);
    EXPECT_TRUE(form->get<kit::TextField>(QStringLiteral("TextField1")).enabled());
    EXPECT_EQ(form->get<kit::TextField>(QStringLiteral("TextField1")).alignment(), 0);
    EXPECT_EQ(form->get<kit::Label>(QStringLiteral("Label1")).textAlign(), 0);
    EXPECT_TRUE(form->get<kit::PopupMenu>(QStringLiteral("PopupMenu1")).enabled());
}

// Each row fills the member it names as it makes the control; a member of another kind stops the
// build there, naming the control.
TEST_F(KitFixture, EachRowFillsTheMemberItNames)
{
    struct Page
    {
        kit::CheckBox* box = nullptr;
        kit::Control* any = nullptr;
        kit::PushButton* button = nullptr;
    } page;
    build({{"CheckBox1", Kind::CheckBox, "", 0, 0, 0, 10, 10, "", "", "", -1, kit::into(page.box)},
           {"Label1", Kind::Label, "", 0, 0, 0, 10, 10, "", "", "", -1, kit::into(page.any)},
           {"Label2", Kind::Label, "", 0, 0, 0, 10, 10, "", "", ""}});
    EXPECT_EQ(page.box, &form->get<kit::CheckBox>("CheckBox1"));
    EXPECT_EQ(page.any, &form->control("Label1"));

    try {
        build({{"Label3", Kind::Label, "", 0, 0, 0, 10, 10, "", "", "", -1, kit::into(page.button)},
               {"Label4", Kind::Label, "", 0, 0, 0, 10, 10, "", "", ""}});
        ADD_FAILURE() << "a label filled a button's member";
    } catch (const kit::FormError& e) {
        EXPECT_NE(std::string(e.what()).find("Label3"), std::string::npos) << e.what();
    }
    EXPECT_EQ(page.button, nullptr);
    EXPECT_EQ(form->find("Label4"), nullptr);
}

// A row laid on a group box names the box by the member the box's row fills: it is placed under the
// box's name and shown with it. A box whose row has not run yet stops the build there, naming the row.
TEST_F(KitFixture, ARowOnAGroupBoxNamesTheBoxByItsMember)
{
    struct Page
    {
        kit::GroupBox* frame = nullptr;
        kit::GroupBox* later = nullptr;
    } page;
    build({{"GroupBox3", Kind::GroupBox, "", 0, 0, 0, 100, 100, "Frame", "", "", -1, kit::into(page.frame)},
           {"Label1", Kind::Label, kit::in(page.frame), 0, 10, 20, 50, 20, "", "", ""}});
    const kit::Control& label = form->control("Label1");
    EXPECT_EQ(label.parentName(), QStringLiteral("GroupBox3"));
    EXPECT_TRUE(label.isShown());
    page.frame->setVisible(false);
    EXPECT_FALSE(label.isShown());

    try {
        build({{"Label2", Kind::Label, kit::in(page.later), 0, 0, 0, 10, 10, "", "", ""},
               {"GroupBox4", Kind::GroupBox, "", 0, 0, 0, 100, 100, "", "", "", -1, kit::into(page.later)}});
        ADD_FAILURE() << "a row was laid on a group box not built yet";
    } catch (const kit::FormError& e) {
        EXPECT_NE(std::string(e.what()).find("Label2"), std::string::npos) << e.what();
    }
    EXPECT_EQ(form->find("Label2"), nullptr);
    EXPECT_EQ(page.later, nullptr);
}
