#pragma once

#include "kit/Control.h"

class QRadioButton;

namespace kit {

class RadioButton : public Control
{
public:
    RadioButton(Form& form, const QString& name);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    bool value() const { return value_; }
    // Selecting deselects the rest of the group and runs this button's Action; the buttons that
    // lose the selection run nothing. Setting false only clears this button.
    void setValue(bool selected, Fire fire = Fire::IfChanged);

    void setDesignText(const QString& text) override { setCaption(text); }
    bool applyProp(const QString& key, const QString& value) override;

private:
    void show();

    QRadioButton* button_;
    QString caption_;
    bool value_ = false;
};

} // namespace kit
