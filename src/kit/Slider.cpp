#include "kit/Slider.h"

#include "kit/Form.h"

#include <QSignalBlocker>
#include <QSlider>

namespace kit {

Slider::Slider(Form& form, const QString& name) : Control(form, name, Kind::Slider)
{
    slider_ = new QSlider(Qt::Horizontal, form.canvas());
    slider_->setRange(minimum_, maximum_);
    setWidget(slider_);
    QObject::connect(slider_, &QSlider::valueChanged, slider_, [this](int v) { setValue(v); });
}

void Slider::setValue(int value, Fire fire)
{
    value = qBound(minimum_, value, maximum_);
    const bool changed = value != value_;
    value_ = value;
    {
        const QSignalBlocker block(slider_);
        slider_->setValue(value_);
    }
    if (fire == Fire::Always || (fire == Fire::IfChanged && changed))
        this->fire(QStringLiteral("ValueChanged"));
}

void Slider::setMinimum(int v)
{
    minimum_ = v;
    const QSignalBlocker block(slider_);
    slider_->setRange(minimum_, qMax(minimum_, maximum_));
    value_ = qBound(minimum_, value_, qMax(minimum_, maximum_));
}

void Slider::setMaximum(int v)
{
    maximum_ = v;
    const QSignalBlocker block(slider_);
    slider_->setRange(qMin(minimum_, maximum_), maximum_);
    value_ = qBound(qMin(minimum_, maximum_), value_, maximum_);
}

void Slider::placeWidget()
{
    slider_->setOrientation(height() > width() ? Qt::Vertical : Qt::Horizontal);
    Control::placeWidget();
}

bool Slider::applyProp(const QString& key, const QString& value)
{
    if (key == QLatin1String("Minimum"))
        setMinimum(toInt(value));
    else if (key == QLatin1String("Maximum"))
        setMaximum(toInt(value));
    else if (key == QLatin1String("Value"))
        setValue(toInt(value), Fire::Never);
    else
        return Control::applyProp(key, value);
    return true;
}

} // namespace kit
