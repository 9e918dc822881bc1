#pragma once

#include "kit/Control.h"

#include <functional>
#include <utility>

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

    // A user's click (or Space): toggles and runs Action, unless the guard refuses it.
    void click();
    // Asked before a user's click changes the value, with the box showing the value it has.
    // Refused, the box keeps its value and shows it all along, and nothing runs; telling the user
    // why is the guard's. Changes by program are not asked.
    void setChangeGuard(std::function<bool()> mayChange) { mayChange_ = std::move(mayChange); }
    // A change by program made as a user's click would make it: the guard is asked first when the
    // value would change, and a refusal keeps the value. False when refused.
    bool setValueAsked(bool checked);

    void setDesignText(const QString& text) override { setCaption(text); }
    bool applyProp(const QString& key, const QString& value) override;

private:
    void show();
    void userSet(bool checked);

    QCheckBox* box_;
    QString caption_;
    int state_ = 0;
    std::function<bool()> mayChange_;
};

} // namespace kit
