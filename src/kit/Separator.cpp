#include "kit/Separator.h"

#include "kit/Form.h"

#include <QFrame>

namespace kit {

Separator::Separator(Form& form, const QString& name) : Control(form, name, Kind::Separator)
{
    auto* line = new QFrame(form.canvas());
    line->setFrameShadow(QFrame::Sunken);
    setWidget(line);
}

void Separator::placeWidget()
{
    static_cast<QFrame*>(widget())->setFrameShape(height() > width() ? QFrame::VLine : QFrame::HLine);
    Control::placeWidget();
}

} // namespace kit
