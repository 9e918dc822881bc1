#include "kit/CheckBox.h"

#include "kit/Form.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace kit {

CheckBox::CheckBox(Form& form, const QString& name) : Control(form, name, Kind::CheckBox)
{
    box_ = new QCheckBox(form.canvas());
    box_->setTristate(false);
    setWidget(box_);
    QObject::connect(box_, &QCheckBox::clicked, box_, [this](bool checked) { userSet(checked); });
}

void CheckBox::setCaption(const QString& caption)
{
    caption_ = caption;
    QString shown = caption;
    box_->setText(shown.replace(QLatin1Char('&'), QLatin1String("&&")));
}

void CheckBox::setValue(bool checked, Fire fire) { setState(checked ? 1 : 0, fire); }

void CheckBox::click() { userSet(!value()); }

bool CheckBox::setValueAsked(bool checked)
{
    if (checked != value() && mayChange_ && !mayChange_())
        return false;
    setValue(checked);
    return true;
}

void CheckBox::userSet(bool checked)
{
    // The widget has toggled itself already. It shows the value it keeps again before the guard
    // is asked: a refusal's message runs an event loop of its own, which draws the window.
    if (mayChange_) {
        show();
        if (!mayChange_())
            return;
    }
    setValue(checked);
}

void CheckBox::setState(int state, Fire fire)
{
    const bool changed = state != state_;
    state_ = state;
    show();
    if (fire == Fire::Always || (fire == Fire::IfChanged && changed))
        this->fire(QStringLiteral("Action"));
}

void CheckBox::show()
{
    const QSignalBlocker block(box_);
    box_->setTristate(state_ == 2);
    box_->setCheckState(state_ == 2 ? Qt::PartiallyChecked : state_ == 1 ? Qt::Checked : Qt::Unchecked);
}

bool CheckBox::applyProp(const QString& key, const QString& value)
{
    if (key == QLatin1String("Value"))
        setValue(toBool(value), Fire::Never);
    else if (key == QLatin1String("State"))
        setState(toInt(value), Fire::Never);
    else
        return Control::applyProp(key, value);
    return true;
}

} // namespace kit
