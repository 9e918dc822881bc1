#include "kit/Form.h"

#include "kit/RadioButton.h"
#include "kit/TabOrder.h"
#include "kit/TabPanel.h"
#include "kit/Timer.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace kit {

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

class Form::Router : public QObject
{
public:
    explicit Router(Form& form) : form(form) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto it = routes.constFind(watched);
        if (it == routes.constEnd())
            return false;
        if (form.displayHeld() && isUserInput(event->type()))
            form.refreshDisplay();
        return it.value()->filterEvent(watched, event);
    }
    Form& form;
    QHash<QObject*, Control*> routes;
    QElapsedTimer sinceRefresh;
};

Form::Form(QWidget* canvas, const platform::Services& services)
    : canvas_(canvas), services_(services), router_(std::make_unique<Router>(*this))
{
    static quint64 lastSerial = 0;
    serial_ = ++lastSerial;
}

Form::~Form()
{
    if (refreshTimer_)
        refreshTimer_->stop();
    if (pieceTimer_)
        pieceTimer_->stop();
    stillBusy_ = nullptr;
    lagging_.clear();
    pieces_.clear();
    // Controls unregister their widgets as they go; the router must outlive them.
    owned_.clear();
}

Control& Form::add(std::unique_ptr<Control> control)
{
    if (!control)
        throw FormError("no control to add");
    const QString name = control->name();
    const std::string key = name.toLatin1().toStdString();
    if (QString::fromLatin1(key.data(), qsizetype(key.size())) != name)
        throw FormError("control name " + name.toStdString() + " is not Latin-1");
    if (byName_.count(key) != 0)
        throw FormError("two controls named " + name.toStdString());
    Control* raw = control.get();
    owned_.push_back(std::move(control));
    order_.push_back(raw);
    byName_.emplace(key, raw);
    if (!tabPanel_)
        tabPanel_ = dynamic_cast<TabPanel*>(raw);
    return *raw;
}

Control* Form::find(const QString& name) const
{
    // Every name in the index is Latin-1; one that is not cannot be there.
    const QByteArray key = name.toLatin1();
    if (QString::fromLatin1(key) != name)
        return nullptr;
    const auto it = byName_.find(std::string_view(key.constData(), std::size_t(key.size())));
    return it == byName_.end() ? nullptr : it->second;
}

Control* Form::find(const char* name) const
{
    const auto it = byName_.find(std::string_view(name));
    return it == byName_.end() ? nullptr : it->second;
}

Control& Form::control(const char* name) const
{
    Control* c = find(name);
    if (!c)
        throw FormError(std::string("no control named ") + name);
    return *c;
}

Control& Form::control(const QString& name) const
{
    Control* c = find(name);
    if (!c)
        throw FormError("no control named " + name.toStdString());
    return *c;
}

int Form::currentPage() const
{
    return tabPanel_ ? tabPanel_->value() + 1 : 0;
}

void Form::refreshPages()
{
    for (Control* c : order_)
        if (c->page() > 0 || c->container())
            c->updateShown();
}

std::vector<RadioButton*> Form::radioGroup(const RadioButton& member) const
{
    std::vector<RadioButton*> group;
    for (Control* c : order_) {
        auto* r = dynamic_cast<RadioButton*>(c);
        if (!r || r->container() != member.container())
            continue;
        // Directly on the tab panel every page is a container of its own.
        if (member.container() && member.container()->kind() == Kind::TabPanel && r->page() != member.page())
            continue;
        group.push_back(r);
    }
    return group;
}

void Form::stopTimers()
{
    timersStopped_ = true;
    for (Control* c : order_)
        if (auto* timer = dynamic_cast<Timer*>(c))
            timer->stop();
}

void Form::watch(QObject* object, Control* control)
{
    router_->routes.insert(object, control);
    object->installEventFilter(router_.get());
}

Control* Form::controlOf(const QObject* object) const
{
    return router_->routes.value(const_cast<QObject*>(object));
}

void Form::unwatch(QObject* object)
{
    if (router_)
        router_->routes.remove(object);
}

void Form::holdDisplayWhile(std::function<bool()> stillBusy)
{
    const bool wasHeld = displayHeld();
    stillBusy_ = std::move(stillBusy);
    if (!stillBusy_) {
        releaseDisplay();
        return;
    }
    if (!refreshTimer_) {
        refreshTimer_ = std::make_unique<QTimer>();
        refreshTimer_->setInterval(DisplayRefreshMs + RefreshTimerSlackMs);
        QObject::connect(refreshTimer_.get(), &QTimer::timeout, router_.get(),
                         [this] { releaseOrRefresh(Moment::TimerFired); });
        pieceTimer_ = std::make_unique<QTimer>();
        pieceTimer_->setSingleShot(true);
        pieceTimer_->setInterval(PieceWaitMs);
        QObject::connect(pieceTimer_.get(), &QTimer::timeout, router_.get(),
                         [this] { releaseOrRefresh(Moment::PieceWaited); });
    }
    if (!wasHeld) {
        // What changed before the hold (a play's start disables half the window and moves the list)
        // is drawn now, before the work the hold is for sends its first request: drawn later, it
        // would be drawn at once while that request's answer waits, a few milliseconds of it.
        if (QWidget* window = canvas_->window(); window && window->isVisible())
            QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
        refreshTimer_->start();
        router_->sinceRefresh.start();
        // A message box or any other wait inside a handler runs the loop before that handler
        // has ended; the screen behind it must be true too.
        if (auto* dispatcher = QAbstractEventDispatcher::instance())
            QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, router_.get(),
                             [this] { releaseOrRefresh(Moment::AboutToWait); });
    }
}

void Form::refreshDisplay(Refresh how)
{
    // Showing a value runs no handler; only a control that keeps part of its value back for a
    // later refresh is noted again while the list is walked.
    std::vector<Control*> controls;
    for (const std::vector<Control*>& piece : std::exchange(pieces_, {}))
        controls.insert(controls.end(), piece.begin(), piece.end());
    for (Control* c : std::exchange(lagging_, {}))
        controls.push_back(c);
    for (Control* c : controls) {
        if (how == Refresh::AtRate)
            c->showAtRate();
        else
            c->showNow();
    }
    showPieces();
}

void Form::beginRefresh()
{
    // The text fields come in the piece after the first: each lays its text out anew, and with
    // the rest of the window the first piece took longer than a request's wait on the line.
    std::vector<Control*> text;
    for (Control* c : std::exchange(lagging_, {})) {
        if (c->drawnApart())
            pieces_.push_back({c});
        else if (c->laysOutText())
            text.push_back(c);
        else
            c->showAtRate();
    }
    if (!text.empty())
        pieces_.insert(pieces_.begin(), std::move(text));
    if (!pieces_.empty())
        pieceTimer_->start();
}

void Form::showNextPiece()
{
    const std::vector<Control*> piece = std::move(pieces_.front());
    pieces_.erase(pieces_.begin());
    for (Control* c : piece)
        c->showAtRate();
    if (!pieces_.empty() && pieceTimer_)
        pieceTimer_->start();
}

void Form::showPieces()
{
    while (!pieces_.empty())
        showNextPiece();
    if (pieceTimer_)
        pieceTimer_->stop();
}

void Form::releaseOrRefresh(Moment moment)
{
    if (!stillBusy_)
        return;
    if (!stillBusy_()) {
        releaseDisplay();
        return;
    }
    // Besides the timer, this runs as an event ends and as the loop is about to wait: in a play,
    // just after a request has gone to the line, which answers no sooner than it has carried it. A
    // refresh that has come due is drawn then, while the program would only wait; the timer's
    // moment falls anywhere, often just as the answer comes, which then waits for the drawing.
    // What is drawn apart comes a piece at each event end that follows, each in a wait of its own,
    // or a piece every PieceWaitMs while no event ends.
    //
    // Before drawing, the thread lets go of its CPU once. A request just written may not have left
    // yet: a pseudo-terminal hands it on in a kernel worker that can be waiting for this very CPU,
    // and the drawing would hold it back for as long as the drawing takes.
    if ((moment == Moment::EventEnded || moment == Moment::PieceWaited) && !pieces_.empty()) {
        QThread::yieldCurrentThread();
        showNextPiece();
        return;
    }
    if (moment == Moment::PieceWaited)
        return;
    if (moment != Moment::TimerFired && !router_->sinceRefresh.hasExpired(DisplayRefreshMs))
        return;
    QThread::yieldCurrentThread();
    showPieces();
    refreshTimer_->start();
    router_->sinceRefresh.start();
    beginRefresh();
}

void Form::releaseDisplay()
{
    stillBusy_ = nullptr;
    if (refreshTimer_)
        refreshTimer_->stop();
    if (pieceTimer_)
        pieceTimer_->stop();
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        QObject::disconnect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, router_.get(), nullptr);
    refreshDisplay();
}

void Form::finishBuild()
{
    // Group boxes are only frames: they go behind everything but the tab panel, so they never
    // cover a control laid on them, whenever that control was created.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
        if ((*it)->kind() == Kind::GroupBox && (*it)->widget())
            (*it)->widget()->lower();
    if (tabPanel_ && tabPanel_->widget())
        tabPanel_->widget()->lower();
    applyTabOrder();
    refreshPages();
}

void Form::applyTabOrder()
{
    // Every control's widget is the canvas's child, chained for the Tab key in creation order: the
    // design's order numbers, which count within a container, decide instead.
    std::unordered_map<const Control*, int> placeOf;
    std::vector<TabPlace> places;
    places.reserve(order_.size());
    for (const Control* c : order_) {
        placeOf.emplace(c, int(places.size()));
        const Control* in = c->container();
        const auto container = in ? placeOf.find(in) : placeOf.end();
        places.push_back({container == placeOf.end() ? -1 : container->second,
                          in && in->kind() == Kind::TabPanel ? c->page() : 0, c->tabIndex()});
    }
    QWidget* last = nullptr;
    for (const int i : tabOrder(places)) {
        QWidget* w = order_[std::size_t(i)]->widget();
        if (!w || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (last)
            QWidget::setTabOrder(last, w);
        last = w;
    }
}

} // namespace kit
