#include "kit/TextArea.h"

#include "kit/Form.h"
#include "kit/KeyText.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace kit {

TextArea::TextArea(Form& form, const QString& name) : Control(form, name, Kind::TextArea)
{
    edit_ = new QPlainTextEdit(form.canvas());
    setWidget(edit_);
}

QString TextArea::text() const { return edit_->toPlainText(); }

void TextArea::setText(const QString& text) { edit_->setPlainText(text); }

void TextArea::appendText(const QString& text)
{
    QTextCursor c(edit_->document());
    c.movePosition(QTextCursor::End);
    c.insertText(text);
}

void TextArea::setReadOnly(bool v)
{
    readOnly_ = v;
    edit_->setReadOnly(v);
}

void TextArea::scrollToEnd() { edit_->verticalScrollBar()->setValue(edit_->verticalScrollBar()->maximum()); }

bool TextArea::applyProp(const QString& key, const QString& value)
{
    if (key == QLatin1String("ReadOnly"))
        setReadOnly(toBool(value));
    else if (key == QLatin1String("Alignment") || key == QLatin1String("LimitText") ||
             key == QLatin1String("AcceptTabs") || key == QLatin1String("Multiline"))
        rememberDesignProp(key, value);
    else
        return Control::applyProp(key, value);
    return true;
}

bool TextArea::filterEvent(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const QString key = keyText(*static_cast<QKeyEvent*>(event));
        return !key.isEmpty() && fire(QStringLiteral("KeyDown"), EventArgs::ofKey(key));
    }
    return Control::filterEvent(watched, event);
}

} // namespace kit
