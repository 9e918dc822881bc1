#include "KitLookFixture.h"

#include "kit/Label.h"
#include "kit/ProgressBar.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QProgressBar>

#include <string>

using kit::Kind;

// A progress bar over a group box paints what lies under it itself, so that a new value redraws
// the bar alone. The window must look exactly as it does with the framework's bar, whose value
// draws the group box under it again: at every value, and after the group box changed while the
// bar's value did not.
class ProgressBarLooks : public KitLookFixture
{
protected:
    void SetUp() override
    {
        KitLookFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        build({
            {"GroupBox1", Kind::GroupBox, "", 0, 100, 10, 229, 42, "Progress", "", ""},
            // Inside the box, as the script area's bar; and one across the box's frame and title.
            {"ProgressBar1", Kind::ProgressBar, "", 0, 219, 32, 100, 10, "", "", ""},
            {"ProgressBar2", Kind::ProgressBar, "", 0, 90, 4, 120, 14, "", "", ""},
            // Over a label: what lies under it is not a frame alone.
            {"Label1", Kind::Label, "", 0, 400, 10, 90, 32, "MWMW", "TextSize=24", ""},
            {"ProgressBar3", Kind::ProgressBar, "", 0, 410, 20, 60, 10, "", "", ""},
        });
        form->finishBuild();
        canvas->show();
        QCoreApplication::processEvents();
        box = static_cast<QGroupBox*>(form->control(QStringLiteral("GroupBox1")).widget());
    }

    kit::ProgressBar& bar(int i)
    {
        return form->get<kit::ProgressBar>(QStringLiteral("ProgressBar%1").arg(i));
    }

    QImage onScreen()
    {
        QCoreApplication::processEvents();
        return windowOnScreen();
    }

    // The window with each bar replaced by the framework's own, at the same place and value.
    QImage withTheFrameworksBars()
    {
        std::vector<std::unique_ptr<QProgressBar>> plain;
        for (int i = 1; i <= 3; ++i) {
            QWidget* own = bar(i).widget();
            auto p = std::make_unique<QProgressBar>(canvas.get());
            p->setTextVisible(false);
            p->setRange(0, bar(i).maximum());
            p->setValue(static_cast<QProgressBar*>(own)->value());
            p->setGeometry(own->geometry());
            p->stackUnder(own);
            p->show();
            own->hide();
            plain.push_back(std::move(p));
        }
        canvas->repaint();
        const QImage expected = onScreen();
        plain.clear();
        for (int i = 1; i <= 3; ++i)
            bar(i).widget()->show();
        canvas->repaint();
        return expected;
    }

    // What the window shows now, read before the framework's bars are put in its place.
    void looksAsTheFrameworksBars(const std::string& what)
    {
        const QImage drawn = onScreen();
        EXPECT_EQ(drawn, withTheFrameworksBars()) << what;
    }

    void setValues(int v)
    {
        for (int i = 1; i <= 3; ++i)
            bar(i).setValue(v);
    }

    QGroupBox* box = nullptr;
};

TEST_P(ProgressBarLooks, LooksAsTheFrameworksBarAtEveryValueAndAfterItsGroupBoxChanged)
{
    // Drawn first, then copied from what was kept.
    for (int v : {0, 1, 37, 99, 100, 50, 0, 37, 100}) {
        setValues(v);
        looksAsTheFrameworksBars("value " + std::to_string(v));
    }
    const auto changed = [this](const char* what) { looksAsTheFrameworksBars(what); };
    form->control(QStringLiteral("GroupBox1")).setEnabled(false);
    changed("the group box disabled");
    // The group box draws itself anew around the bar, which takes its picture again.
    PaintCount barPaints;
    bar(1).widget()->installEventFilter(&barPaints);
    box->setTitle(QStringLiteral("Done all"));
    QCoreApplication::processEvents();
    EXPECT_GT(barPaints.paints, 0);
    changed("the group box's title changed");
    form->control(QStringLiteral("GroupBox1")).setEnabled(true);
    setValues(70);
    changed("enabled again, at a new value");
}

TEST_P(ProgressBarLooks, ANewValueRedrawsTheBarAloneOverAGroupBox)
{
    PaintCount under;
    box->installEventFilter(&under);
    auto* label = form->control(QStringLiteral("Label1")).widget();
    PaintCount underLabel;
    label->installEventFilter(&underLabel);
    for (int v : {10, 20, 30}) {
        bar(1).setValue(v);
        bar(3).setValue(v);
        onScreen();
    }
    if (GetParam().ratio == 1) {
        EXPECT_EQ(under.paints, 0);
        EXPECT_FALSE(bar(1).drawnApart());
    } else {
        // At another ratio the picture would not be exact: the bar is the framework's, and what
        // lies under it is drawn for it.
        EXPECT_GT(under.paints, 0);
        EXPECT_TRUE(bar(1).drawnApart());
    }
    // Over anything else the framework's bar is kept, with what lies under it drawn for it: in a
    // piece of a refresh of its own.
    EXPECT_EQ(underLabel.paints, 3);
    EXPECT_TRUE(bar(3).drawnApart());
}

// The bar keeps what it found under it while nothing beside it moves; whatever moves under it or
// away is drawn under it from then on.
TEST_P(ProgressBarLooks, LooksAsTheFrameworksBarWhenWhatLiesUnderItMoves)
{
    setValues(40);
    looksAsTheFrameworksBars("at the start");
    const QPoint home = box->pos();
    box->move(home + QPoint(0, 200));
    setValues(41);
    looksAsTheFrameworksBars("the group box moved away");
    box->move(home);
    setValues(42);
    looksAsTheFrameworksBars("the group box moved back");
    box->hide();
    setValues(43);
    looksAsTheFrameworksBars("the group box hidden");
    box->show();
    setValues(44);
    looksAsTheFrameworksBars("the group box shown again");
}

INSTANTIATE_TEST_SUITE_P(Environments, ProgressBarLooks, ::testing::ValuesIn(lookEnvironments()),
                         lookEnvironmentName);
