#pragma once

#include "kit/Control.h"

namespace kit {

class Separator : public Control
{
public:
    Separator(Form& form, const QString& name);

protected:
    void placeWidget() override;
};

} // namespace kit
