#pragma once

#include "kit/Control.h"

class QGroupBox;

namespace kit {

// A captioned frame. Its members are the controls that name it as their container; they keep
// window coordinates and are shown only while the group box is.
class GroupBox : public Control
{
public:
    GroupBox(Form& form, const QString& name);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    void setDesignText(const QString& text) override { setCaption(text); }

private:
    QGroupBox* box_;
    QString caption_;
};

} // namespace kit
