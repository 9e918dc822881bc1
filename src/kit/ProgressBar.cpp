#include "kit/ProgressBar.h"

#include "kit/Form.h"
#include "kit/OpaqueProgressBar.h"

namespace kit {

ProgressBar::ProgressBar(Form& form, const QString& name) : Control(form, name, Kind::ProgressBar)
{
    bar_ = new OpaqueProgressBar(form.canvas());
    bar_->setTextVisible(false);
    bar_->setRange(0, maximum_);
    setWidget(bar_);
}

bool ProgressBar::drawnApart() const { return !bar_->paintsBackdrop(); }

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

void ProgressBar::showValue()
{
    // The framework's bar paints itself at once, through to the window system, whenever its new value
    // moves what it shows, while the rest of the window waits for the next paint. A play moves it
    // at every refresh of the screen; drawn in that paint with everything else, it costs one trip to
    // the screen instead of two.
    const int shown = qBound(0, value_, qMax(0, maximum_));
    if (bar_->value() == shown)
        return;
    bar_->setUpdatesEnabled(false);
    bar_->setValue(shown);
    bar_->setUpdatesEnabled(true); // and the bar is drawn with the next paint
}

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
