#include "kit/GroupBox.h"

#include "kit/Form.h"

#include <QGroupBox>

namespace kit {

GroupBox::GroupBox(Form& form, const QString& name) : Control(form, name, Kind::GroupBox)
{
    box_ = new QGroupBox(form.canvas());
    // The frame never takes a click meant for a control laid on it.
    box_->setAttribute(Qt::WA_TransparentForMouseEvents);
    box_->setFocusPolicy(Qt::NoFocus);
    setWidget(box_);
}

void GroupBox::setCaption(const QString& caption)
{
    caption_ = caption;
    box_->setTitle(caption);
}

} // namespace kit
