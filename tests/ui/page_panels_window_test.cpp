// The page panels inside the whole main window: nothing of theirs runs while the window is built.
#include "kit/CheckBox.h"
#include "kit/PopupMenu.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "support/WindowRig.h"
#include "ui/main_window/WindowDesign.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

QStringList panelHandlerNames()
{
    QStringList out;
    for (const kit::DesignRecord& r : ui::pagePanelsDesign())
        for (const QString& e : QString::fromStdString(r.events).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            out << QString::fromStdString(r.name) + QLatin1Char('_') + e;
    return out;
}

void expectDesignState(testsupport::WindowRig& rig)
{
    EXPECT_EQ(rig.get<kit::PopupMenu>("PopupMenu9").listIndex(), 1);
    EXPECT_EQ(rig.get<kit::PopupMenu>("PopupMenu42").listIndex(), 2);
    for (const char* name : {"RadioButton22", "RadioButton18", "RadioButton20", "RadioButton16"})
        EXPECT_TRUE(rig.get<kit::RadioButton>(name).value()) << name;
    EXPECT_TRUE(rig.get<kit::CheckBox>("CheckBox133").value());
    EXPECT_TRUE(rig.get<kit::TextField>("TextField82").enabled());
}

} // namespace

TEST(PagePanelsWindow, BuiltWithNoHandlersEveryPanelEventIsUnbound)
{
    testsupport::WindowRig rig;
    rig.build();
    const QStringList unbound = rig.form().unboundHandlers();
    const QSet<QString> unboundSet(unbound.begin(), unbound.end());
    for (const QString& name : panelHandlerNames())
        EXPECT_TRUE(unboundSet.contains(name)) << name.toStdString();
    for (const kit::DesignRecord& r : ui::pagePanelsDesign())
        EXPECT_NE(rig.form().find(QString::fromStdString(r.name)), nullptr) << r.name;
    expectDesignState(rig);
}

// Every handler the whole window binds logs; building the window runs none of them, although the
// design selects popup items, radio buttons and check boxes.
TEST(PagePanelsWindow, BuildingTheWindowRunsNoHandler)
{
    QStringList everyHandler;
    {
        testsupport::WindowRig probe;
        probe.build();
        for (kit::Control* c : probe.form().controls())
            for (const QString& e : c->designEvents())
                everyHandler << c->name() + QLatin1Char('_') + e;
    }
    ASSERT_TRUE(everyHandler.contains(QStringLiteral("PopupMenu9_Change")));

    testsupport::WindowRig rig;
    QStringList log;
    for (const QString& name : everyHandler)
        rig.handlers.add(name, [&log, name](kit::Control&, const kit::EventArgs&) {
            log << name;
            return false;
        });
    rig.build();
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(rig.form().unboundHandlers().isEmpty());
    expectDesignState(rig);

    // The bindings are live afterwards: a user's choice reaches the handler.
    rig.get<kit::PopupMenu>("PopupMenu49").setListIndex(1);
    EXPECT_EQ(log, QStringList{QStringLiteral("PopupMenu49_Change")});
}
