#include "kit/RadioButton.h"

#include "kit/Form.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace kit {

RadioButton::RadioButton(Form& form, const QString& name) : Control(form, name, Kind::RadioButton)
{
    button_ = new QRadioButton(form.canvas());
    // Every control is a child of one canvas, so Qt's own exclusivity would span the whole window;
    // the form knows the real groups.
    button_->setAutoExclusive(false);
    setWidget(button_);
    QObject::connect(button_, &QRadioButton::clicked, button_, [this](bool) { setValue(true); });
}

void RadioButton::setCaption(const QString& caption)
{
    caption_ = caption;
    QString shown = caption;
    button_->setText(shown.replace(QLatin1Char('&'), QLatin1String("&&")));
}

void RadioButton::setValue(bool selected, Fire fire)
{
    const bool changed = selected != value_;
    if (selected) {
        for (RadioButton* other : form().radioGroup(*this)) {
            if (other != this && other->value_) {
                other->value_ = false;
                other->show();
            }
        }
    }
    value_ = selected;
    show();
    if (selected && (fire == Fire::Always || (fire == Fire::IfChanged && changed)))
        this->fire(QStringLiteral("Action"));
}

void RadioButton::show()
{
    const QSignalBlocker block(button_);
    button_->setChecked(value_);
}

bool RadioButton::applyProp(const QString& key, const QString& value)
{
    if (key == QLatin1String("Value"))
        setValue(toBool(value), Fire::Never);
    else
        return Control::applyProp(key, value);
    return true;
}

} // namespace kit
