#include "kit/DisclosureTriangle.h"

#include "kit/Form.h"

#include <QToolButton>

namespace kit {

DisclosureTriangle::DisclosureTriangle(Form& form, const QString& name)
    : Control(form, name, Kind::DisclosureTriangle)
{
    button_ = new QToolButton(form.canvas());
    button_->setAutoRaise(true);
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setArrowType(Qt::RightArrow);
    setWidget(button_);
    QObject::connect(button_, &QToolButton::clicked, button_, [this] { click(); });
}

void DisclosureTriangle::setValue(bool open, Fire fire)
{
    const bool changed = open != open_;
    open_ = open;
    button_->setArrowType(open_ ? Qt::DownArrow : Qt::RightArrow);
    if (fire == Fire::Always || (fire == Fire::IfChanged && changed))
        this->fire(QStringLiteral("Action"));
}

bool DisclosureTriangle::applyProp(const QString& key, const QString& value)
{
    if (key == QLatin1String("Value"))
        setValue(toBool(value), Fire::Never);
    else
        return Control::applyProp(key, value);
    return true;
}

} // namespace kit
