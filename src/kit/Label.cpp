/*
 * Shows a text in a QLabel on the form's canvas, keeping its own copy so that a held display can
 * catch up later through showParts.
 */
#include "kit/Label.h"

#include "kit/Form.h"

#include <QLabel>

namespace kit {

Label::Label(Form& form, const QString& name) : Control(form, name, Kind::Label)
{
    label_ = new QLabel(form.canvas());
    // QLabel would otherwise guess the format and render text that looks like markup; this way
    // "<b>x</b>" appears literally.
    label_->setTextFormat(Qt::PlainText);
    setWidget(label_);
    setTextAlign(0);
}

void Label::setText(const QString& text)
{
    text_ = text;
    if (!holdShown(ValueShown))
        label_->setText(text);
}

void Label::showParts(unsigned parts)
{
    Control::showParts(parts);
    if (parts & ValueShown)
        label_->setText(text_);
}

void Label::setTextAlign(int align)
{
    textAlign_ = align;
    // Anything but 1 or 2 is drawn left: 7 aligns left, though textAlign() still returns 7.
    const Qt::Alignment h = align == 1 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft;
    label_->setAlignment(h | Qt::AlignVCenter);
}

bool Label::applyProp(const QString& key, const QString& value)
{
    if (key == QLatin1String("TextAlign"))
        setTextAlign(toInt(value));
    else if (key == QLatin1String("Multiline"))
        label_->setWordWrap(toBool(value));
    else
        return Control::applyProp(key, value);
    return true;
}

} // namespace kit
