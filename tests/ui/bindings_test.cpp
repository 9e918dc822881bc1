#include "shared/AppContext.h"
#include "app/ProgramHandlers.h"
#include "peripherals/motor/Window2.h"
#include "support/WindowRig.h"

#include <QSet>

#include <gtest/gtest.h>

// Every event the design binds has its handler, and no handler exists that nothing binds.
TEST(Bindings, EveryDesignEventHasItsHandler)
{
    testsupport::WindowRig rig;
    shared::AppContext context;
    app::addProgramHandlers(rig.handlers, context);
    rig.build();

    QSet<QString> bound;
    for (kit::Control* c : rig.form().controls())
        for (const QString& e : c->designEvents())
            bound.insert(c->name() + QLatin1Char('_') + e);

    for (const QString& name : rig.form().unboundHandlers())
        ADD_FAILURE() << name.toStdString() << " is bound but not written";
    for (const QString& name : rig.handlers.names())
        EXPECT_TRUE(bound.contains(name)) << name.toStdString() << " is written but nothing binds it";
}

// The mechanical settings window keeps its own handler table: every event its design binds has its
// handler there, and nothing there is left unbound.
TEST(Bindings, Window2BindsEveryHandlerOfItsOwnTable)
{
    testsupport::FakeServices fakes;
    shared::AppContext context;
    context.services = fakes.services();
    peripherals::motor::Window2 window(context, nullptr);

    EXPECT_TRUE(window.form().unboundHandlers().isEmpty())
        << window.form().unboundHandlers().join(QLatin1Char(' ')).toStdString();
    QSet<QString> bound;
    for (kit::Control* c : window.form().controls())
        for (const QString& e : c->designEvents())
            bound.insert(c->name() + QLatin1Char('_') + e);
    EXPECT_EQ(bound.size(), 11);
    for (const QString& name : window.handlers().names())
        EXPECT_TRUE(bound.contains(name)) << name.toStdString() << " is written but nothing binds it";
    EXPECT_EQ(window.form().count(), 24);
}
