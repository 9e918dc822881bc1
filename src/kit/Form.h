#pragma once

#include "kit/Control.h"
#include "kit/FormError.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QTimer;
class QWidget;

namespace platform {
struct Services;
}

namespace kit {

class RadioButton;
class TabPanel;

// The window's registry of controls by name, in creation order. It also keeps the rules that span
// controls: which page of the tab panel shows which control, and which radio buttons form a group.
class Form
{
public:
    Form(QWidget* canvas, const platform::Services& services);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    QWidget* canvas() const { return canvas_; }
    // Tells forms apart over the program's life, where an address may be reused.
    quint64 serial() const { return serial_; }
    const platform::Services& services() const { return services_; }

    Control& add(std::unique_ptr<Control> control);
    Control* find(const QString& name) const;
    Control& control(const QString& name) const;
    // By a name written as a literal, without building a string for it.
    Control* find(const char* name) const;
    Control& control(const char* name) const;
    template <class T> T& get(const QString& name) const { return as<T>(control(name)); }
    template <class T> T& get(const char* name) const { return as<T>(control(name)); }
    const std::vector<Control*>& controls() const { return order_; }
    int count() const { return int(order_.size()); }

    // The tab panel whose pages the controls' page numbers refer to: the first one built.
    TabPanel* tabPanel() const { return tabPanel_; }
    int currentPage() const; // page shown, counted from 1; 0 before the tab panel exists
    void refreshPages();

    // Radio buttons with the same container and page form one exclusive group.
    std::vector<RadioButton*> radioGroup(const RadioButton& member) const;

    // Tests drive timers by hand; the program lets Qt run them.
    void setManualTimers(bool manual) { manualTimers_ = manual; }
    bool manualTimers() const { return manualTimers_; }
    // Leaving: every timer of the form stops, and none starts again.
    void stopTimers();
    bool timersStopped() const { return timersStopped_; }

    // Bound events whose handler does not exist yet.
    void noteUnbound(const QString& handlerName) { unbound_ << handlerName; }
    QStringList unboundHandlers() const { return unbound_; }

    // Routes a widget's events to its control before the widget gets them.
    void watch(QObject* object, Control* control);
    void unwatch(QObject* object);
    // The control whose widget this is, or none.
    Control* controlOf(const QObject* object) const;

    // Called once the whole design is built: containers go behind what they contain, and the Tab
    // key walks the controls in the design's order.
    void finishBuild();

    // The display hold. While `stillBusy` answers true, controls keep every value a handler gives
    // them, and answer it when asked, but show it on the screen only at the next refresh, one every
    // DisplayRefreshMs: a play changes the same fields for every row, faster than anyone can read,
    // and showing each change would cost more than the row's time on the line. As soon as an event
    // ends, or the event loop is about to wait, with `stillBusy` answering false, the screen shows
    // every value and the hold is over. Input from the user to any control first brings the screen
    // up to date, so that nobody acts on a value that is no longer true.
    void holdDisplayWhile(std::function<bool()> stillBusy);
    bool displayHeld() const { return bool(stillBusy_); }
    // Every control shows what it holds, now. At a refresh during the hold (AtRate) a control may
    // show a value in part where that looks the same; Whole shows everything as it is.
    enum class Refresh
    {
        Whole,
        AtRate,
    };
    void refreshDisplay(Refresh how = Refresh::Whole);
    static constexpr int DisplayRefreshMs = 80;
    // The timer draws a refresh this much after it is due: in a play an event ends first, just as a
    // request has gone out, and draws it while the line carries the request. The timer is for a
    // wait in which no event ends.
    static constexpr int RefreshTimerSlackMs = 20;
    // In a wait in which no event ends, the pieces of a refresh follow one another this often.
    static constexpr int PieceWaitMs = 4;

    // A control whose screen lags behind its value, to be shown at the next refresh.
    void noteLagging(Control& control) { lagging_.push_back(&control); }
    // A control to be shown once more, as a piece of the refresh under way (see drawnApart()).
    void notePiece(Control& control) { pieces_.push_back({&control}); }

    // Brackets one handler run, so that the outermost one's end can end the display hold.
    class EventScope
    {
    public:
        explicit EventScope(Form& form) : form_(form) { ++form_.eventDepth_; }
        ~EventScope()
        {
            if (--form_.eventDepth_ == 0)
                form_.releaseOrRefresh(Moment::EventEnded);
        }
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;

    private:
        Form& form_;
    };

private:
    class Router;

    template <class T> static T& as(Control& c)
    {
        if (auto* t = dynamic_cast<T*>(&c))
            return *t;
        throw FormError("control " + c.name().toStdString() + " is a " + kindName(c.kind()).toStdString() +
                        ", not the kind asked for");
    }

    struct NameHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    enum class Moment
    {
        TimerFired,
        EventEnded,
        AboutToWait,
        PieceWaited,
    };
    // Ends the hold once the work is done; else draws a refresh when the timer fires, or when one
    // has come due as an event ends or the loop is about to wait, and the refresh's next piece as
    // an event ends.
    void releaseOrRefresh(Moment moment);
    void releaseDisplay();
    void applyTabOrder();
    // Shows the lagging controls but those drawn apart, which wait for the pieces that follow.
    void beginRefresh();
    void showNextPiece();
    void showPieces();

    QWidget* canvas_;
    const platform::Services& services_;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> order_;
    // By name in Latin-1, searched with a literal as it stands or with a QString's bytes.
    std::unordered_map<std::string, Control*, NameHash, std::equal_to<>> byName_;
    TabPanel* tabPanel_ = nullptr;
    bool manualTimers_ = false;
    bool timersStopped_ = false;
    QStringList unbound_;
    std::unique_ptr<Router> router_;
    std::function<bool()> stillBusy_;
    std::vector<Control*> lagging_;
    // What is left of the refresh under way, a piece an event end.
    std::vector<std::vector<Control*>> pieces_;
    std::unique_ptr<QTimer> refreshTimer_;
    std::unique_ptr<QTimer> pieceTimer_;
    int eventDepth_ = 0;
    quint64 serial_;
};

} // namespace kit
