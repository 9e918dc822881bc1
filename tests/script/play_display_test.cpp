// A play holds the window's display back and lets it catch up on a timer; whichever way the play
// ends, the screen then shows exactly what the controls hold, at once.
#include "kit/DisclosureTriangle.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/ProgressBar.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "script/PlayRig.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPixmap>
#include <QScreen>
#include <QTableView>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace {

const QString Exec = QStringLiteral("Execute_IREG_ACCSESS");
const QString RegPush = QStringLiteral("REG_panel_and_Push_1");

// Every control whose screen differs from what it holds, by name.
QStringList screenLies(kit::Form& form)
{
    QStringList lies;
    for (kit::Control* c : form.controls()) {
        QWidget* w = c->widget();
        if (!w)
            continue;
        bool same = w->testAttribute(Qt::WA_ForceDisabled) != c->enabled();
        if (auto* f = dynamic_cast<kit::TextField*>(c))
            same = same && static_cast<QLineEdit*>(w)->text() == f->text();
        else if (auto* l = dynamic_cast<kit::Label*>(c))
            same = same && static_cast<QLabel*>(w)->text() == l->text() &&
                   w->palette().color(QPalette::Active, QPalette::WindowText).rgb() == (0xFF000000u | l->textColor());
        else if (auto* b = dynamic_cast<kit::ProgressBar*>(c)) {
            // A bar never set reads one below its minimum, and shows empty as 0 does.
            const int shown = qMax(0, static_cast<QProgressBar*>(w)->value());
            same = same && shown == qBound(0, b->value(), b->maximum());
        }
        else if (auto* list = dynamic_cast<kit::Listbox*>(c))
            same = same && list->view()->currentIndex().row() == list->listIndex();
        if (!same)
            lies << c->name();
    }
    return lies;
}

struct Ending
{
    const char* name;
    // Starts the play and brings it to its end; the rig's window is shown.
    std::function<void(testsupport::PlayRig&)> play;
    const char* status;
};

// The test's listed name shows this, not the case's bytes.
void PrintTo(const Ending& e, std::ostream* os)
{
    *os << e.name;
}

const Ending endings[] = {
    {"AtTheEnd",
     [](testsupport::PlayRig& rig) {
         rig.click(script::play::PlayControls::PlayAll);
         ASSERT_TRUE(rig.settle());
     },
     "Done all"},
    {"OnStop",
     [](testsupport::PlayRig& rig) {
         rig.fakes.board.injectAlways(testsupport::SimBoard::Fault::noAnswer());
         rig.click(script::play::PlayControls::PlayAll);
         ASSERT_TRUE(rig.get<kit::Timer>("Timer1").isRunning());
         ASSERT_TRUE(rig.form().displayHeld()) << "a play holds the display";
         rig.click(script::play::PlayControls::Stop);
     },
     "Stoped !!"},
    {"OnAFailure",
     [](testsupport::PlayRig& rig) {
         rig.fakes.board.injectAlways(testsupport::SimBoard::Fault::wrongByte(0x00));
         rig.click(script::play::PlayControls::PlayAll);
         ASSERT_TRUE(rig.settle());
         ASSERT_EQ(rig.m().SET_PON, 0);
         ASSERT_FALSE(rig.messages().isEmpty());
     },
     nullptr},
    {"OnABreakpoint",
     [](testsupport::PlayRig& rig) {
         rig.script().setCell(2, script::record::Break, QStringLiteral("ON"));
         rig.click(script::play::PlayControls::RunToBreak);
         ASSERT_TRUE(rig.settle());
     },
     "Done to break"},
};

class PlayDisplay : public ::testing::TestWithParam<Ending>
{
};

} // namespace

TEST_P(PlayDisplay, TheScreenShowsWhatTheControlsHold)
{
    testsupport::PlayRig rig;
    rig.open();
    rig.selectForWrite(0x02, QStringLiteral("5A"));
    for (int i = 0; i < 4; ++i)
        rig.addRow(Exec, RegPush);
    rig.frame();
    rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
    ASSERT_TRUE(screenLies(rig.form()).isEmpty()) << "before: " << screenLies(rig.form()).join(QLatin1Char(' ')).toStdString();

    GetParam().play(rig);
    EXPECT_FALSE(rig.form().displayHeld());
    if (GetParam().status) {
        EXPECT_EQ(rig.status(), QLatin1String(GetParam().status));
    }
    EXPECT_TRUE(screenLies(rig.form()).isEmpty()) << screenLies(rig.form()).join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Endings, PlayDisplay, ::testing::ValuesIn(endings),
                         [](const auto& info) { return std::string(info.param.name); });

// Handlers read the script list as it stands at every row of a play, while its view follows only
// at the display's refresh, drawing what changed; once the play is over, the screen shows the exact
// row, as drawing the whole list shows it.
TEST(PlayDisplayList, HandlersReadTheExactRowWhileTheViewFollowsAtTheRefresh)
{
    testsupport::PlayRig rig;
    rig.open();
    rig.get<kit::DisclosureTriangle>("DisclosureTriangle1").click(); // the script area open
    rig.selectForWrite(0x02, QStringLiteral("5A"));
    for (int i = 0; i < 200; ++i)
        rig.addRow(Exec, RegPush);
    rig.frame();
    rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
    const QStringList commands = rig.commands();
    auto& list = rig.script();

    int rows = 0;
    QStringList wrong;
    std::set<int> viewRows;
    list.bind(QStringLiteral("Change"), [&](kit::Control&, const kit::EventArgs&) {
        const int row = rig.m().EXECUTING_LIST_LINE;
        ++rows;
        if (list.listIndex() != row || list.selectedRows() != std::vector<int>{row} ||
            list.cell(row, script::record::Command) != commands.value(row))
            wrong << QString::number(row);
        viewRows.insert(list.view()->currentIndex().row());
        // Rows at about the line's pace, so that the display refreshes during the play.
        QThread::usleep(1000);
        return false;
    });
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_TRUE(rig.settle());
    ASSERT_EQ(rig.status(), QStringLiteral("Done all"));
    EXPECT_EQ(rows, commands.size());
    EXPECT_TRUE(wrong.isEmpty()) << "rows read wrong: " << wrong.join(QLatin1Char(' ')).toStdString();
    EXPECT_GE(viewRows.size(), 3u) << "the view followed during the play";

    QCoreApplication::processEvents();
    EXPECT_EQ(list.view()->currentIndex().row(), list.listIndex());
    QWidget* window = list.view()->window();
    const QRect at(list.view()->mapTo(window, QPoint(0, 0)), list.view()->size());
    const QImage shown =
        window->screen()->grabWindow(window->winId(), at.x(), at.y(), at.width(), at.height()).toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
              list.view()->grab().toImage().convertToFormat(QImage::Format_RGB32));
}
