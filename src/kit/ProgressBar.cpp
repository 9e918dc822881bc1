#include "kit/ProgressBar.h"

#include "kit/Form.h"

#include <QProgressBar>

namespace kit {

ProgressBar::ProgressBar(Form& form, const QString& name) : Control(form, name, Kind::ProgressBar)
{
    bar_ = new QProgressBar(form.canvas());
    bar_->setTextVisible(false);
    bar_->setRange(0, maximum_);
    setWidget(bar_);
}

void ProgressBar::setValue(int v)
{
    value_ = v;
    if (!holdShown(ValueShown))
        showValue();
}

void ProgressBar::setMaximum(int v)
{
    maximum_ = v;
    bar_->setRange(0, qMax(0, v));
    showValue();
}

void ProgressBar::showValue() { bar_->setValue(qBound(0, value_, qMax(0, maximum_))); }

void ProgressBar::showParts(unsigned parts)
{
    Control::showParts(parts);
    if (parts & ValueShown)
        showValue();
}

bool ProgressBar::applyProp(const QString& key, const QString& value)
{
    if (key == QLatin1String("Maximum"))
        setMaximum(toInt(value));
    else if (key == QLatin1String("Value"))
        setValue(toInt(value));
    else
        return Control::applyProp(key, value);
    return true;
}

} // namespace kit
