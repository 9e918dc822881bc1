// The whole window after construction, as far as the script area, its engine, the temporary
// registers and the register operations go: design states, no handler run, every event bound.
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
#include "script/play/PlayTexts.h"
#include "support/WindowRig.h"
#include "transport/TransportTexts.h"
#include "ui/main_window/WindowDesign.h"

#include <gtest/gtest.h>

namespace {

QString q(const char* s)
{
    return QString::fromUtf8(s);
}

bool windowHasTabPanel()
{
    for (const kit::DesignRecord& r : ui::packetAreaAndPagesDesign())
        if (r.name == "TabPanel1")
            return true;
    return false;
}

class ScriptWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The pages' controls need the tab panel.
        if (!windowHasTabPanel())
            GTEST_SKIP() << "the window does not build TabPanel1 yet";
    }

    // Every handler the design binds logs its name.
    void logEveryHandler()
    {
        for (const QString& name : ui::designBoundHandlers())
            rig.handlers.add(name, [this, name](kit::Control&, const kit::EventArgs& a) {
                log << (a.index >= 0 ? name + QLatin1Char(':') + QString::number(a.index) : name);
                return false;
            });
    }

    template <class T> T& get(const char* name) { return rig.get<T>(name); }

    testsupport::WindowRig rig;
    QStringList log;
};

TEST_F(ScriptWindow, DesignStatesHoldAfterConstructionWithoutHandlers)
{
    rig.build();

    EXPECT_TRUE(get<kit::DisclosureTriangle>("DisclosureTriangle1").value());
    EXPECT_EQ(get<kit::SegmentedControl>("SegmentedControl3").selectedIndex(), 1);
    EXPECT_EQ(get<kit::SegmentedControl>("SegmentedControl1").selectedIndex(), 5);
    EXPECT_TRUE(get<kit::SegmentedControl>("SegmentedControl3").enabled());
    EXPECT_TRUE(get<kit::SegmentedControl>("SegmentedControl1").enabled());
    for (const char* popup :
         {"PopupMenu44", "PopupMenu77", "PopupMenu65", "PopupMenu75", "PopupMenu69", "PopupMenu70",
          "PopupMenu71", "PopupMenu72", "PopupMenu73", "PopupMenu74", "PopupMenu76"})
        EXPECT_EQ(get<kit::PopupMenu>(popup).listIndex(), 0) << popup;
    EXPECT_EQ(get<kit::PopupMenu>("PopupMenu65").text(), q("Select : Add / Remove command"));
    EXPECT_EQ(get<kit::PopupMenu>("PopupMenu75").text(), q("Select : ReLabel / SAVE / Remove script"));
    EXPECT_EQ(get<kit::PopupMenu>("PopupMenu76").text(), q("Select : Operation"));

    EXPECT_EQ(get<kit::TextField>("TextField197").text(), q("0"));
    EXPECT_EQ(get<kit::TextField>("TextField76").text(), q("10"));
    EXPECT_EQ(get<kit::Label>("Label64").text(), q("0"));
    EXPECT_EQ(get<kit::Label>("Label64").textColor(), 0x000000u);
    EXPECT_EQ(get<kit::Label>("Label1").text(), q("Waiting"));
    EXPECT_EQ(get<kit::Label>("Label44").text(), q("F"));
    EXPECT_FALSE(get<kit::Label>("Label44").isShown());
    EXPECT_EQ(get<kit::Label>("Label45").text(), q("?"));
    EXPECT_EQ(get<kit::ProgressBar>("ProgressBar2").value(), 0);
    EXPECT_FALSE(get<kit::CheckBox>("CheckBox139").enabled());
    EXPECT_FALSE(get<kit::CheckBox>("CheckBox139").value());
    EXPECT_FALSE(get<kit::CheckBox>("CheckBox106").value());
    EXPECT_TRUE(get<kit::PushButton>("PushButton17").enabled());

    EXPECT_EQ(get<kit::Listbox>("Listbox1").listCount(), 0);
    EXPECT_EQ(get<kit::Listbox>("Listbox5").listCount(), 0);
    EXPECT_EQ(get<kit::Timer>("Timer2").mode(), 0);
    EXPECT_EQ(get<kit::Timer>("Timer2").period(), 1000);
    EXPECT_FALSE(get<kit::Timer>("Timer2").isRunning());

    // The register block: TREG bytes wait for a width, decimal fields and MREG are open.
    for (const char* f : {"TextField162", "TextField166", "TextField77", "TextField187", "TextField78"})
        EXPECT_FALSE(get<kit::TextField>(f).enabled()) << f;
    for (const char* f : {"TextField199", "TextField202", "TextField210", "TextField213", "TextField214"})
        EXPECT_TRUE(get<kit::TextField>(f).enabled()) << f;
    EXPECT_FALSE(get<kit::UpDownArrows>("UpDownArrows4").enabled());
    EXPECT_FALSE(get<kit::PopupMenu>("PopupMenu74").enabled());
    EXPECT_FALSE(get<kit::PushButton>("PushButton83").enabled());
    EXPECT_FALSE(get<kit::CheckBox>("CheckBox138").value());
    EXPECT_EQ(get<kit::TextField>("TextField14").text(), q("00"));
    EXPECT_FALSE(get<kit::TextField>("TextField14").enabled());
    EXPECT_EQ(get<kit::TextField>("TextField14").bounds(), QRect(82, 289, 37, 20));

    // Hidden machinery stays hidden whichever page is shown.
    for (const char* name :
         {"PushButton18", "PushButton51", "PushButton81", "Listbox5", "TextField220", "TextField43"})
        EXPECT_FALSE(rig.form().control(q(name)).visible()) << name;
}

TEST_F(ScriptWindow, NoHandlerRunsWhileTheWindowIsBuilt)
{
    logEveryHandler();
    rig.build();
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(get<kit::Listbox>("Listbox1").listCount(), 0);
    EXPECT_TRUE(get<kit::DisclosureTriangle>("DisclosureTriangle1").value());
    EXPECT_EQ(get<kit::SegmentedControl>("SegmentedControl1").selectedIndex(), 5);
    EXPECT_FALSE(get<kit::Timer>("Timer2").isRunning());
}

// Each designed event reaches the handler of its name, and only that one.
TEST_F(ScriptWindow, EveryEventReachesItsHandler)
{
    logEveryHandler();
    rig.build();
    const std::vector<kit::DesignRecord> mine = ui::scriptAreaDesign();
    int fired = 0;
    for (const kit::DesignRecord& r : mine) {
        kit::Control& c = rig.form().control(QString::fromStdString(r.name));
        for (const QString& event : c.designEvents()) {
            log.clear();
            ASSERT_TRUE(c.hasHandler(event)) << r.name << " " << event.toStdString();
            c.fire(event);
            EXPECT_EQ(log, QStringList{c.name() + QLatin1Char('_') + event}) << r.name;
            ++fired;
        }
    }
    EXPECT_EQ(fired, 116);
    // A user's click on a segment passes its index; selecting by program runs nothing.
    log.clear();
    get<kit::SegmentedControl>("SegmentedControl1").setSelected(2);
    EXPECT_TRUE(log.isEmpty());
    get<kit::SegmentedControl>("SegmentedControl1").click(3);
    EXPECT_EQ(log, QStringList{q("SegmentedControl1_Action:3")});
}

TEST_F(ScriptWindow, ScriptAreaLiesInTheWidePartOfTheWindow)
{
    rig.build();
    rig.window->setContentWidth(1363);
    EXPECT_EQ(rig.window->contentWidth(), 1363);
    const QRect visible(0, 0, rig.window->contentWidth(), ui::MainWindow::DesignHeight);
    for (const char* name : {"Listbox1", "PopupMenu65", "PopupMenu75", "PushButton17", "CheckBox106",
                             "CheckBox139", "TextField215", "TextField216", "TextField209"}) {
        const kit::Control& c = rig.form().control(q(name));
        EXPECT_TRUE(visible.contains(c.bounds())) << name;
        // Past the compact window's 704 pixels: seen only once the window is widened.
        EXPECT_GT(c.left(), 704) << name;
    }
}

TEST_F(ScriptWindow, ThePlayStatusShowsItsWholeTextBesideTheProgressBar)
{
    rig.build();
    auto& status = get<kit::Label>("Label1");
    const QWidget* label = status.widget();
    const QWidget* bar = get<kit::ProgressBar>("ProgressBar2").widget();
    EXPECT_LT(label->geometry().right(), bar->geometry().left());
    // An ended play's reason and a row of a script of some thousand rows, and the longest of the
    // play's own texts.
    using script::play::PlayTexts;
    QStringList texts{PlayTexts::doneToBreak()};
    for (const QString& why :
         {transport::TransportTexts::portLost(), PlayTexts::failStop(), PlayTexts::refused(),
          PlayTexts::unrecognised(), PlayTexts::missing(), QStringLiteral("XW")})
        texts << PlayTexts::endedAt(why, QStringLiteral("9999"));
    for (const QString& text : texts) {
        status.setText(text);
        EXPECT_LE(label->sizeHint().width(), label->width()) << qPrintable(text);
    }
}

} // namespace
