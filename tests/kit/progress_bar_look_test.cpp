#include "KitLookFixture.h"

#include "kit/Label.h"
#include "kit/ProgressBar.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QProgressBar>
#include <QStyle>
#include <QStyleFactory>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using kit::Kind;

// A progress bar over a group box paints what lies under it itself, so that a new value redraws
// the bar alone. The window must look exactly as it does with the framework's bar, whose value
// draws the group box under it again: at every value, and after anything under the bar or of its
// own changed while its value did not.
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
            // Within a title of solid blocks: whatever colours the title shows at the bar's
            // rounded corners, the only pixels of a bar that let what lies under it through.
            {"GroupBox2", Kind::GroupBox, "", 0, 100, 80, 300, 60, Title, "TextSize=24", ""},
            {"ProgressBar4", Kind::ProgressBar, "", 0, 140, 88, 100, 10, "", "", ""},
            // Over the window's background alone.
            {"ProgressBar5", Kind::ProgressBar, "", 0, 600, 200, 60, 10, "", "", ""},
        });
        form->finishBuild();
        canvas->show();
        QCoreApplication::processEvents();
        box = static_cast<QGroupBox*>(form->control(QStringLiteral("GroupBox1")).widget());
        for (int i = 1; i <= Bars; ++i) {
            auto* p = new QProgressBar(canvas.get());
            p->setTextVisible(false);
            p->hide();
            plain.push_back(p);
        }
    }

    static constexpr int Bars = 5;
    static constexpr const char* Title = "\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588";

    kit::ProgressBar& bar(int i)
    {
        return form->get<kit::ProgressBar>(QStringLiteral("ProgressBar%1").arg(i));
    }

    QImage onScreen()
    {
        QCoreApplication::processEvents();
        return windowOnScreen();
    }

    // The window with each bar replaced by the framework's own, at the same place and value. The
    // framework's bars lie above the kit's, hidden but then, so that the kit's find nothing new
    // under them and keep what they have kept.
    QImage withTheFrameworksBars()
    {
        for (int i = 1; i <= Bars; ++i) {
            QWidget* own = bar(i).widget();
            QProgressBar* p = plain[size_t(i - 1)];
            auto* ownBar = static_cast<QProgressBar*>(own);
            p->setStyle(own->style());
            p->setPalette(own->palette());
            p->setFont(own->font());
            p->setEnabled(own->isEnabled());
            p->setLayoutDirection(own->layoutDirection());
            p->setTextVisible(ownBar->isTextVisible());
            p->setInvertedAppearance(ownBar->invertedAppearance());
            p->setRange(0, bar(i).maximum());
            p->setValue(ownBar->value());
            p->setGeometry(own->geometry());
            p->show();
            own->hide();
        }
        canvas->repaint();
        const QImage expected = onScreen();
        for (int i = 1; i <= Bars; ++i) {
            plain[size_t(i - 1)]->hide();
            bar(i).widget()->show();
        }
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
        for (int i = 1; i <= Bars; ++i)
            bar(i).setValue(v);
    }

    QGroupBox* box = nullptr;
    std::vector<QProgressBar*> plain;
    // Outlives the window.
    std::unique_ptr<QStyle> boxStyle;
};

TEST_P(ProgressBarLooks, LooksAsTheFrameworksBarAtEveryValueAndAfterWhatItShowsChanged)
{
    // Drawn first, then copied from what was kept.
    for (int v : {0, 1, 37, 99, 100, 50, 0, 37, 100}) {
        setValues(v);
        looksAsTheFrameworksBars("value " + std::to_string(v));
    }
    // Each change leaves the bars' values as they were.
    kit::Control& box1 = form->control(QStringLiteral("GroupBox1"));
    kit::Control& box2 = form->control(QStringLiteral("GroupBox2"));
    auto* titled = static_cast<QGroupBox*>(box2.widget());
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"the group boxes disabled",
         [&] {
             box1.setEnabled(false);
             box2.setEnabled(false);
         }},
        {"the group boxes' titles changed",
         [&] {
             // The group box draws itself anew around the bar, which takes its picture again.
             PaintCount barPaints;
             bar(1).widget()->installEventFilter(&barPaints);
             box->setTitle(QStringLiteral("Done all"));
             titled->setTitle(QStringLiteral("\u2588\u2588"));
             QCoreApplication::processEvents();
             EXPECT_GT(barPaints.paints, 0);
         }},
        {"the group boxes enabled again",
         [&] {
             box1.setEnabled(true);
             box2.setEnabled(true);
         }},
        {"the titles back", [&] { titled->setTitle(QString::fromUtf8(Title)); }},
        {"a bar moved along a title", [&] { bar(4).widget()->move(bar(4).widget()->pos() + QPoint(60, 0)); }},
        {"the bar moved back", [&] { bar(4).widget()->move(bar(4).widget()->pos() - QPoint(60, 0)); }},
        {"a group box moved under its bar", [&] { titled->move(titled->pos() - QPoint(60, 0)); }},
        {"the group box moved back", [&] { titled->move(titled->pos() + QPoint(60, 0)); }},
        {"a smaller title", [&] { box2.setTextSize(12); }},
        {"the title's size back", [&] { box2.setTextSize(24); }},
        {"a title in another colour", [&] { box2.setTextColor(0xC00000); }},
        {"a title centred", [&] { titled->setAlignment(Qt::AlignHCenter); }},
        {"the window's background in another colour",
         [&] {
             QPalette p = canvas->palette();
             p.setColor(QPalette::Window, QColor(0xE0, 0xD0, 0xA0));
             canvas->setPalette(p);
         }},
        {"a bar disabled", [&] { bar(4).setEnabled(false); }},
        {"a bar in another colour", [&] { bar(5).setBackColor(0xA0FFFF); }},
        {"a bar showing its text",
         [&] { static_cast<QProgressBar*>(bar(5).widget())->setTextVisible(true); }},
        {"its text in bold", [&] { bar(5).setBold(true); }},
        {"a bar filling the other way",
         [&] { static_cast<QProgressBar*>(bar(2).widget())->setInvertedAppearance(true); }},
        {"a bar right to left", [&] { bar(1).widget()->setLayoutDirection(Qt::RightToLeft); }},
        {"a group box in another style",
         [&] {
             boxStyle.reset(QStyleFactory::create(ApplicationStyle::other()));
             titled->setStyle(boxStyle.get());
         }},
        {"the application in another style", [&] { ApplicationStyle::set(ApplicationStyle::other()); }},
    };
    for (const auto& [what, apply] : steps) {
        apply();
        looksAsTheFrameworksBars(what);
    }
    setValues(70);
    looksAsTheFrameworksBars("at a new value");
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
