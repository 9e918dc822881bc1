#pragma once

#include "kit/Control.h"

class QWidget;

namespace kit {

// A pair of arrow buttons raising Up and Down.
class UpDownArrows : public Control
{
public:
    UpDownArrows(Form& form, const QString& name);

    void pushUp() { fire(QStringLiteral("Up")); }
    void pushDown() { fire(QStringLiteral("Down")); }
};

} // namespace kit
