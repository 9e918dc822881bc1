#pragma once

#include "kit/Control.h"

class QProgressBar;

namespace kit {

class ProgressBar : public Control
{
public:
    ProgressBar(Form& form, const QString& name);

    int value() const { return value_; }
    void setValue(int v);
    int maximum() const { return maximum_; }
    void setMaximum(int v);

    bool applyProp(const QString& key, const QString& value) override;
    // The bar is not opaque: moving it draws what lies under it too, a group box as a rule.
    bool drawnApart() const override { return true; }

protected:
    void showParts(unsigned parts) override;

private:
    void showValue();

    QProgressBar* bar_;
    int value_ = 0;
    int maximum_ = 100;
};

} // namespace kit
