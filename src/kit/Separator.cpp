#include "kit/Separator.h"

#include "kit/Form.h"

#include <QFrame>
#include <QPalette>

namespace kit {

Separator::Separator(Form& form, const QString& name) : Control(form, name, Kind::Separator)
{
    auto* line = new QFrame(form.canvas());
    // A sunken one-pixel line draws only its light half; a plain dark line shows on any page.
    line->setFrameShadow(QFrame::Plain);
    QPalette p = line->palette();
    p.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    line->setPalette(p);
    setWidget(line);
}

void Separator::placeWidget()
{
    static_cast<QFrame*>(widget())->setFrameShape(height() > width() ? QFrame::VLine : QFrame::HLine);
    Control::placeWidget();
}

} // namespace kit
