#pragma once

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// One of the environments the kit's looks are tested in: the application's style, and the device
// pixel ratio of the screen the window is on. The pictures the kit keeps step aside for the
// framework where they cannot be exact (at another ratio, for one); wherever they do, the window
// must still look as the framework draws it.
struct LookEnvironment
{
    const char* style;
    qreal ratio;
};

inline const std::vector<LookEnvironment>& lookEnvironments()
{
    static const std::vector<LookEnvironment> all = {
        {"Fusion", 1},
        {"Fusion", 2},
        {"Windows", 1},
        {"Windows", 2},
    };
    return all;
}

// The case's name: FusionAtRatio2.
inline std::string lookEnvironmentName(const ::testing::TestParamInfo<LookEnvironment>& info)
{
    return std::string(info.param.style) + "AtRatio" + std::to_string(int(info.param.ratio));
}

inline void PrintTo(const LookEnvironment& e, std::ostream* out)
{
    *out << e.style << " at a device pixel ratio of " << e.ratio;
}

// A screen at `ratio`; none where the platform has none (the test main sets one up offscreen).
inline QScreen* screenAtRatio(qreal ratio)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

// What the screen shows of `window`, in device pixels. For a window at a ratio above 1 the
// offscreen platform hands out only as many of its pixels as the window is wide and tall in
// points; there the window's backing store, which is what it shows, is read instead.
inline QImage windowOnScreen(QWidget* window)
{
    if (window->devicePixelRatio() == 1)
        return window->screen()->grabWindow(window->winId()).toImage();
    QPaintDevice* device = window->backingStore() ? window->backingStore()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    return static_cast<const QImage*>(device)->copy();
}

// What the screen shows of `widget`, a widget in `window`.
inline QImage shownOnScreen(QWidget* window, const QWidget* widget)
{
    const qreal ratio = window->devicePixelRatio();
    const QRect at(widget->mapTo(window, QPoint(0, 0)) * ratio, widget->size() * ratio);
    QImage shown = windowOnScreen(window).copy(at);
    shown.setDevicePixelRatio(ratio);
    return shown;
}
