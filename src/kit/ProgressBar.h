#pragma once

#include "kit/Control.h"


namespace kit {

class OpaqueProgressBar;

class ProgressBar : public Control
{
public:
    ProgressBar(Form& form, const QString& name);

    int value() const { return value_; }
    void setValue(int v);
    int maximum() const { return maximum_; }
    void setMaximum(int v);

    bool applyProp(const QString& key, const QString& value) override;
    // A bar that does not paint what lies under it draws that too, a group box as a rule: it waits
    // for a piece of the refresh of its own.
    bool drawnApart() const override;

protected:
    void showParts(unsigned parts) override;

private:
    void showValue();

    OpaqueProgressBar* bar_;
    int value_ = 0;
    int maximum_ = 100;
};

} // namespace kit
