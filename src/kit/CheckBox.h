#pragma once

#include "kit/Control.h"

class QCheckBox;

namespace kit {

class CheckBox : public Control
{
public:
    CheckBox(Form& form, const QString& name);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    bool value() const { return state_ == 1; }
    // Action runs when the value really changes, as for a user's click, unless told otherwise.
    void setValue(bool checked, Fire fire = Fire::IfChanged);
    int state() const { return state_; } // 0 unchecked, 1 checked, 2 indeterminate
    void setState(int state, Fire fire = Fire::IfChanged);

    void setDesignText(const QString& text) override { setCaption(text); }
    bool applyProp(const QString& key, const QString& value) override;

private:
    void show();

    QCheckBox* box_;
    QString caption_;
    int state_ = 0;
};

} // namespace kit
