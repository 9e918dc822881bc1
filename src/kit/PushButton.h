#pragma once

#include "kit/Control.h"

#include <functional>
#include <utility>

class QPushButton;

namespace kit {

class PushButton : public Control
{
public:
    PushButton(Form& form, const QString& name);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    // Runs the Action handler now, nested, whether the button is enabled and shown or not.
    void push();
    // Asked before a user's click runs Action. Refused, nothing runs; telling the user why is the
    // guard's. A push by program is not asked.
    void setPressGuard(std::function<bool()> mayPress) { mayPress_ = std::move(mayPress); }

    void setDesignText(const QString& text) override { setCaption(text); }

private:
    QPushButton* button_;
    QString caption_;
    std::function<bool()> mayPress_;
};

} // namespace kit
