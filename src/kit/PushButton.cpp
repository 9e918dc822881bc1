#include "kit/PushButton.h"

#include "kit/Form.h"

#include <QPushButton>

namespace kit {

PushButton::PushButton(Form& form, const QString& name) : Control(form, name, Kind::PushButton)
{
    button_ = new QPushButton(form.canvas());
    button_->setAutoDefault(false);
    setWidget(button_);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] {
        if (!mayPress_ || mayPress_())
            push();
    });
}

void PushButton::setCaption(const QString& caption)
{
    caption_ = caption;
    // A caption's '&' is text, not a mnemonic.
    QString shown = caption;
    button_->setText(shown.replace(QLatin1Char('&'), QLatin1String("&&")));
}

void PushButton::push() { fire(QStringLiteral("Action")); }

} // namespace kit
