#pragma once

#include "kit/Builder.h"
#include "kit/Form.h"
#include "kit/HandlerTable.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// Counts the paint events of the widgets it is installed on.
struct PaintCount : QObject
{
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

// A form on an offscreen canvas, with a handler table whose handlers can log what ran.
class KitFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        canvas = std::make_unique<QWidget>();
        canvas->resize(1366, 668);
        form = std::make_unique<kit::Form>(canvas.get(), services);
    }
    void TearDown() override
    {
        form.reset();
        canvas.reset();
    }

    // Logs "<name>_<event>" (and the key or row where there is one) and returns `result`.
    void logHandler(const QString& handlerName, bool result = false)
    {
        handlers.add(handlerName, [this, handlerName, result](kit::Control&, const kit::EventArgs& a) {
            QString entry = handlerName;
            if (!a.key.isEmpty())
                entry += QLatin1Char(':') + QString::number(a.key.at(0).unicode());
            if (a.index >= 0)
                entry += QLatin1Char(':') + QString::number(a.index);
            log << entry;
            return result;
        });
    }

    // Runs the event loop, as the program sleeps in it, for `ms` or until `done` answers true.
    static void runEventsFor(qint64 ms, const std::function<bool()>& done = {})
    {
        QElapsedTimer spent;
        spent.start();
        while (!(done && done()) && spent.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    void build(const std::vector<kit::DesignRecord>& records, kit::Defaults d = kit::Defaults::Inputs)
    {
        kit::Builder(*form, handlers).build(records, d);
    }

    platform::Services services;
    kit::HandlerTable handlers;
    std::unique_ptr<QWidget> canvas;
    std::unique_ptr<kit::Form> form;
    QStringList log;
};
