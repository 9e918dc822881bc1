#pragma once

#include "kit/DesignRecord.h"
#include "kit/Handler.h"
#include "kit/Kind.h"

#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QEvent;
class QObject;
class QWidget;

namespace kit {

class Form;

// A named object of the window. Visual controls wrap one Qt widget laid out in window
// coordinates; timers and the serial port have none.
class Control
{
public:
    Control(Form& form, const QString& name, Kind kind);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    const QString& name() const { return name_; }
    Kind kind() const { return kind_; }
    virtual QWidget* widget() const { return widget_; }

    // Container (nullptr: the window) and page, as designed.
    Control* container() const { return container_; }
    QString parentName() const;
    int page() const { return page_; }
    void place(Control* container, int page);

    QRect bounds() const { return bounds_; }
    void setBounds(const QRect& r);
    int left() const { return bounds_.left(); }
    int top() const { return bounds_.top(); }
    int width() const { return bounds_.width(); }
    int height() const { return bounds_.height(); }
    void setLeft(int v) { setBounds(QRect(v, top(), width(), height())); }
    void setTop(int v) { setBounds(QRect(left(), v, width(), height())); }
    void setWidth(int v) { setBounds(QRect(left(), top(), v, height())); }
    void setHeight(int v) { setBounds(QRect(left(), top(), width(), v)); }

    // The control's own visible flag; whether it is on screen also depends on its page and
    // its container (isShown).
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool isShown() const;
    void updateShown();

    bool enabled() const { return enabled_; }
    void setEnabled(bool v);

    // Text style, for the kinds that show text.
    unsigned textColor() const { return textColor_; } // 0xRRGGBB
    void setTextColor(unsigned rgb);
    unsigned backColor() const { return backColor_; }
    void setBackColor(unsigned rgb);
    // Whether a disabled control still shows its own back colour rather than the style's dimmed
    // one (cells whose colour is their meaning, enabled or not).
    bool backColorWhenDisabled() const { return backColorWhenDisabled_; }
    void setBackColorWhenDisabled(bool v);
    bool bold() const { return bold_; }
    void setBold(bool v);
    bool italic() const { return italic_; }
    void setItalic(bool v);
    bool underline() const { return underline_; }
    void setUnderline(bool v);
    int textSize() const { return textSize_; } // points; 0 = the system size
    void setTextSize(int points);

    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int v) { tabIndex_ = v; }
    QString helpTag() const { return helpTag_; }

    // Events.
    void bind(const QString& event, Handler handler);
    bool hasHandler(const QString& event) const { return bound(event) != nullptr; }
    QStringList boundEvents() const;
    // The events the design binds, whether or not their handlers exist yet.
    QStringList designEvents() const { return designEvents_; }
    void setDesignEvents(const QStringList& events) { designEvents_ = events; }
    bool fire(const QString& event, const EventArgs& args = {});

    // Design values. applyProp returns false for a key this kind does not know.
    virtual void setDesignText(const QString& text);
    virtual bool applyProp(const QString& key, const QString& value);
    QString designProp(const QString& key) const { return designProps_.value(key); }
    bool hasDesignProp(const QString& key) const { return designProps_.contains(key); }
    void rememberDesignProp(const QString& key, const QString& value) { designProps_.insert(key, value); }

    // Widget events routed here by the form before the widget sees them.
    virtual bool filterEvent(QObject* watched, QEvent* event);

    // Shows on the screen whatever the form's display hold has kept back of this control.
    void showNow();
    // The same at a refresh during the hold, where a kind may show a value in part only as long
    // as that looks the same; the whole of it follows with showNow().
    virtual void showAtRate() { showNow(); }
    // True for a kind whose drawing at a refresh may take longer than a request's wait on the line:
    // it is drawn at an event end of its own, after the rest of the refresh, so that no answer
    // waits for the whole screen to be drawn.
    virtual bool drawnApart() const { return false; }
    // True for a kind that lays its text out anew whenever it shows it: at a refresh those are
    // drawn together, at the event end after the rest.
    virtual bool laysOutText() const { return false; }

    static bool toBool(const QString& value);
    static int toInt(const QString& value);

protected:
    void setWidget(QWidget* w);
    virtual void applyEnabled();
    virtual void placeWidget();
    virtual void applyTextStyle();

    // What the screen may show late while the form holds the display.
    enum Shown : unsigned
    {
        ValueShown = 1,
        EnabledShown = 2,
        StyleShown = 4,
        // Where a scrolled view stands: its scroll bar.
        ScrollShown = 8,
    };
    // True while the form holds the display: the part is shown at the next refresh (by showParts()),
    // and the caller leaves the widget alone. False: the caller shows it now.
    bool holdShown(Shown part);
    bool shownLate(Shown part) const { return (late_ & part) != 0; }
    // Shows what lags but `kept`, which stays late and is shown at a later refresh.
    void showNowExcept(unsigned kept);
    // Keeps the part back for the next piece of the refresh under way.
    void showInNextPiece(Shown part);
    // Puts the parts on the widget; kinds with a value of their own show it for ValueShown.
    virtual void showParts(unsigned parts);

private:
    Form& form_;
    QString name_;
    Kind kind_;
    QWidget* widget_ = nullptr;
    Control* container_ = nullptr;
    int page_ = 0;
    QRect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    int tabIndex_ = -1;
    unsigned textColor_ = 0x000000;
    unsigned backColor_ = 0xFFFFFF;
    bool backColorSet_ = false;
    bool backColorWhenDisabled_ = false;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    int textSize_ = 0;
    QString helpTag_;
    // In the order bound. A control has a handler or two, and a play fires several for every row:
    // the few entries are read one after another where a hash would be walked node by node. Each
    // handler is shared, so that one running keeps itself alive if it rebinds its own event.
    struct Bound
    {
        QString event;
        std::shared_ptr<const Handler> handler;
    };
    const Bound* bound(const QString& event) const;
    std::vector<Bound> handlers_;
    QStringList designEvents_;
    QHash<QString, QString> designProps_;
    void restyle();

    unsigned late_ = 0;
    bool showing_ = false;
};

} // namespace kit
