#pragma once

#include "kit/Control.h"

class QToolButton;

namespace kit {

class DisclosureTriangle : public Control
{
public:
    DisclosureTriangle(Form& form, const QString& name);

    bool value() const { return open_; } // open
    void setValue(bool open, Fire fire = Fire::IfChanged);
    // A user's click: toggles and runs Action.
    void click() { setValue(!open_, Fire::Always); }

    bool applyProp(const QString& key, const QString& value) override;

private:
    QToolButton* button_;
    bool open_ = false;
};

} // namespace kit
