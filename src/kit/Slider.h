#pragma once

#include "kit/Control.h"

class QSlider;

namespace kit {

class Slider : public Control
{
public:
    Slider(Form& form, const QString& name);

    int value() const { return value_; }
    // ValueChanged runs on a real change, from the user (also while dragging) or by program.
    void setValue(int value, Fire fire = Fire::IfChanged);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    void setMinimum(int v);
    void setMaximum(int v);

    bool applyProp(const QString& key, const QString& value) override;

protected:
    void placeWidget() override;

private:
    QSlider* slider_;
    int value_ = 0;
    int minimum_ = 0;
    int maximum_ = 100;
};

} // namespace kit
