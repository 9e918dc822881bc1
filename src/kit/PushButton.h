#pragma once

#include "kit/Control.h"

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

    void setDesignText(const QString& text) override { setCaption(text); }

private:
    QPushButton* button_;
    QString caption_;
};

} // namespace kit
