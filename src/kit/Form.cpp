#include "kit/Form.h"

#include "kit/GroupBox.h"
#include "kit/RadioButton.h"
#include "kit/TabPanel.h"

#include <QEvent>
#include <QWidget>

namespace kit {

class Form::Router : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto it = routes.constFind(watched);
        if (it != routes.constEnd())
            return it.value()->filterEvent(watched, event);
        return false;
    }
    QHash<QObject*, Control*> routes;
};

Form::Form(QWidget* canvas, const platform::Services& services)
    : canvas_(canvas), services_(services), router_(std::make_unique<Router>())
{
}

Form::~Form()
{
    // Controls unregister their widgets as they go; the router must outlive them.
    owned_.clear();
}

Control& Form::add(std::unique_ptr<Control> control)
{
    if (!control)
        throw FormError("no control to add");
    const QString name = control->name();
    if (byName_.contains(name))
        throw FormError("two controls named " + name.toStdString());
    Control* raw = control.get();
    owned_.push_back(std::move(control));
    order_.push_back(raw);
    byName_.insert(name, raw);
    if (!tabPanel_)
        tabPanel_ = dynamic_cast<TabPanel*>(raw);
    return *raw;
}

Control* Form::find(const QString& name) const { return byName_.value(name, nullptr); }

Control& Form::control(const QString& name) const
{
    Control* c = find(name);
    if (!c)
        throw FormError("no control named " + name.toStdString());
    return *c;
}

int Form::currentPage() const { return tabPanel_ ? tabPanel_->value() + 1 : 0; }

void Form::refreshPages()
{
    for (Control* c : order_)
        if (c->page() > 0 || !c->parentName().isEmpty())
            c->updateShown();
}

std::vector<RadioButton*> Form::radioGroup(const RadioButton& member) const
{
    std::vector<RadioButton*> group;
    for (Control* c : order_) {
        auto* r = dynamic_cast<RadioButton*>(c);
        if (!r || r->parentName() != member.parentName())
            continue;
        // Directly on the tab panel every page is a container of its own.
        if (member.parentName() == QLatin1String("TabPanel1") && r->page() != member.page())
            continue;
        group.push_back(r);
    }
    return group;
}

void Form::watch(QObject* object, Control* control)
{
    router_->routes.insert(object, control);
    object->installEventFilter(router_.get());
}

void Form::unwatch(QObject* object)
{
    if (router_)
        router_->routes.remove(object);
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
    refreshPages();
}

} // namespace kit
