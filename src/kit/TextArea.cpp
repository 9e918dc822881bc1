#include "kit/TextArea.h"

#include "kit/Form.h"
#include "kit/KeyText.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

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

int TextArea::length() const { return edit_->document()->characterCount() - 1; }

int TextArea::lineStartFrom(int position) const
{
    const QTextBlock block = edit_->document()->findBlock(position);
    if (!block.isValid())
        return length();
    if (block.position() == position)
        return position;
    return std::min(block.position() + block.length(), length());
}

void TextArea::replaceStart(int count, const QString& text)
{
    QTextDocument* document = edit_->document();
    const bool undo = document->isUndoRedoEnabled();
    // Only an edit made without undo lets the document drop the removed text from its buffer.
    document->setUndoRedoEnabled(false);
    QTextCursor c(document);
    c.setPosition(std::min(count, length()), QTextCursor::KeepAnchor);
    c.insertText(text);
    document->setUndoRedoEnabled(undo);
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
