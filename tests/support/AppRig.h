#pragma once

#include "app/Application.h"
#include "kit/Listbox.h"
#include "kit/Slider.h"
#include "kit/TextField.h"
#include "support/FakeServices.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include <memory>
#include <vector>

namespace testsupport {

// The whole program on the fake services: opened as at launch, timers fired by hand.
struct AppRig
{
    AppRig()
    {
        services = fakes.services();
        application = std::make_unique<app::Application>(services);
        application->setManualTimers(true);
    }
    // The program on a real serial link and clock, its timers run by Qt: the path a user's play
    // takes. The fakes still stand in for the dialogs, the shell and the program folder.
    AppRig(platform::SerialLink& serial, platform::TickClock& clock)
    {
        services = fakes.services();
        services.serial = &serial;
        services.clock = &clock;
        application = std::make_unique<app::Application>(services);
    }
    // The program on another serial link (the real one on a board's pseudo-terminal), the fakes
    // still standing in for the rest and the timers still fired by hand. Before open().
    void useSerial(platform::SerialLink& serial)
    {
        services.serial = &serial;
        application = std::make_unique<app::Application>(services);
        application->setManualTimers(true);
    }
    void open() { application->open(); }

    shared::AppContext& context() { return application->context(); }
    shared::Module1& m() { return application->context().m; }
    kit::Form& form() { return application->form(); }
    template <class T> T& get(const char* name) { return form().get<T>(QLatin1String(name)); }

    // Recording switched on as the recording switch does it: the first row counts from now.
    void recordOn()
    {
        m().RECORD_AUTO_PLAY = 1;
        m().Temp_TICK_Time = double(fakes.clock.ticks());
    }
    // Script rows "row0" .. "row<n-1>" (first cell only), appended below those already there.
    void addScriptRows(int n)
    {
        auto& list = get<kit::Listbox>("Listbox1");
        for (int i = 0; i < n; ++i)
            list.addRow(QStringList{QStringLiteral("row%1").arg(i)});
    }
    // The user's entry in a field: the text as typed, then the key that ends it. Returns whether
    // the key was swallowed.
    bool enter(const char* field, const QString& text, const QString& key = QString(QChar(13)))
    {
        get<kit::TextField>(field).setText(text);
        return get<kit::TextField>(field).typeKey(key);
    }
    // The user's typing left without Return or Tab: the field emptied, then the text key by key.
    void type(const char* field, const QString& text)
    {
        auto& f = get<kit::TextField>(field);
        f.setText(QString());
        for (const QChar ch : text)
            f.typeKey(QString(ch));
    }

    // The user's drag of a slider: taken, moved through the slider values of `path` and let go at
    // the last of them, as the mouse moves it. False for a disabled slider, which takes no drag.
    bool drag(const char* slider, const std::vector<int>& path)
    {
        auto& s = get<kit::Slider>(slider);
        if (!s.enabled())
            return false;
        auto& widget = *static_cast<QSlider*>(s.widget());
        widget.setSliderDown(true);
        for (const int value : path)
            widget.setSliderPosition(value);
        widget.setSliderDown(false);
        return true;
    }
    // One key pressed on a slider (an arrow, Page Up, Home ...) and let go. False for a disabled
    // slider.
    bool press(const char* slider, Qt::Key key)
    {
        if (!holdKey(slider, key, 0))
            return false;
        letGoKey(slider, key);
        return true;
    }
    // A key pressed on a slider and held down until the keyboard has repeated it `repeats` times,
    // each repeat a release and a press marked as repeats; not let go yet. False for a disabled
    // slider.
    bool holdKey(const char* slider, Qt::Key key, int repeats)
    {
        auto& s = get<kit::Slider>(slider);
        if (!s.enabled())
            return false;
        sendKey(s, QEvent::KeyPress, key, false);
        for (int i = 0; i < repeats; ++i) {
            sendKey(s, QEvent::KeyRelease, key, true);
            sendKey(s, QEvent::KeyPress, key, true);
        }
        return true;
    }
    void letGoKey(const char* slider, Qt::Key key)
    {
        sendKey(get<kit::Slider>(slider), QEvent::KeyRelease, key, false);
    }
    // The same held key as X11 delivers it to a window that redraws at every step: each repeat an
    // unmarked release, a pass of the loop, then its press, unmarked, with the release's time. Not let
    // go yet. False for a disabled slider.
    bool holdKeyUnmarked(const char* slider, Qt::Key key, int repeats)
    {
        auto& s = get<kit::Slider>(slider);
        if (!s.enabled())
            return false;
        sendKey(s, QEvent::KeyPress, key, false, nextKeyTime());
        for (int i = 0; i < repeats; ++i) {
            const quint64 time = nextKeyTime();
            sendKey(s, QEvent::KeyRelease, key, false, time);
            QCoreApplication::processEvents();
            sendKey(s, QEvent::KeyPress, key, false, time);
        }
        return true;
    }
    // A key held so let go, at a time of its own; returns once the slider has taken it as let go
    // (no press with that time followed). False where it never does.
    bool letGoUnmarkedKey(const char* slider, Qt::Key key)
    {
        auto& s = get<kit::Slider>(slider);
        sendKey(s, QEvent::KeyRelease, key, false, nextKeyTime());
        return QTest::qWaitFor([&s] { return !s.moving(); });
    }
    // The same, returning at once: the slider still waits to know whether the key repeats.
    void releaseUnmarkedKey(const char* slider, Qt::Key key)
    {
        sendKey(get<kit::Slider>(slider), QEvent::KeyRelease, key, false, nextKeyTime());
    }
    // A key the user presses in a list: an arrow, a page key, a typed character (`text`).
    static void pressInList(kit::Listbox& list, Qt::Key key, const QString& text = QString(),
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(list.view(), &event);
    }
    // A notch of the wheel turned with the pointer over a slider.
    void wheel(const char* slider)
    {
        QWidget* widget = get<kit::Slider>(slider).widget();
        const QPoint at = widget->rect().center();
        QWheelEvent event(at, widget->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(widget, &event);
    }

    FakeServices fakes;
    platform::Services services;
    std::unique_ptr<app::Application> application;

private:
    // `time` as the window system stamps a key; one a program makes has none.
    static void sendKey(kit::Slider& slider, QEvent::Type type, Qt::Key key, bool repeat, quint64 time = 0)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        event.setTimestamp(time);
        QCoreApplication::sendEvent(slider.widget(), &event);
    }
    // The keyboard repeats about 25 times a second.
    quint64 nextKeyTime() { return keyTime_ += 40; }
    quint64 keyTime_ = 1000;
};

} // namespace testsupport
