#pragma once

#include "kit/Control.h"
#include "kit/FormError.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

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
    const platform::Services& services() const { return services_; }

    Control& add(std::unique_ptr<Control> control);
    Control* find(const QString& name) const;
    Control& control(const QString& name) const;
    template <class T> T& get(const QString& name) const
    {
        Control& c = control(name);
        if (auto* t = dynamic_cast<T*>(&c))
            return *t;
        throw FormError("control " + name.toStdString() + " is a " + kindName(c.kind()).toStdString() +
                        ", not the kind asked for");
    }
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

    // Bound events whose handler does not exist yet.
    void noteUnbound(const QString& handlerName) { unbound_ << handlerName; }
    QStringList unboundHandlers() const { return unbound_; }

    // Routes a widget's events to its control before the widget gets them.
    void watch(QObject* object, Control* control);
    void unwatch(QObject* object);

    // Called once the whole design is built: containers go behind what they contain.
    void finishBuild();

private:
    class Router;

    QWidget* canvas_;
    const platform::Services& services_;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> order_;
    QHash<QString, Control*> byName_;
    TabPanel* tabPanel_ = nullptr;
    bool manualTimers_ = false;
    QStringList unbound_;
    std::unique_ptr<Router> router_;
};

} // namespace kit
