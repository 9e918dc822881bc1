#pragma once

#include "KitFixture.h"
#include "support/ApplicationStyle.h"
#include "support/LookEnvironment.h"

#include <QApplication>
#include <QImage>
#include <QScreen>

#include <optional>

// A form on a canvas in one of the environments of the kit's look tests: the application in the
// environment's style, the canvas on a screen at its device pixel ratio.
class KitLookFixture : public KitFixture, public ::testing::WithParamInterface<LookEnvironment>
{
protected:
    void SetUp() override
    {
        style.emplace(QString::fromLatin1(GetParam().style));
        // A blinking cursor would make two pictures of one look differ by the time between them.
        flashTime = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        KitFixture::SetUp();
        QScreen* screen = screenAtRatio(GetParam().ratio);
        if (!screen)
            GTEST_SKIP() << "no screen at a device pixel ratio of " << GetParam().ratio;
        canvas->setScreen(screen);
        canvas->move(screen->availableGeometry().topLeft());
        ASSERT_EQ(canvas->devicePixelRatio(), GetParam().ratio);
    }
    void TearDown() override
    {
        KitFixture::TearDown();
        style.reset();
        QApplication::setCursorFlashTime(flashTime);
    }

    QImage windowOnScreen() const { return ::windowOnScreen(canvas.get()); }
    QImage shownOnScreen(const QWidget* widget) const { return ::shownOnScreen(canvas.get(), widget); }

    std::optional<ApplicationStyle> style;
    int flashTime = 0;
};
