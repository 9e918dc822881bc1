#pragma once

#include "kit/Control.h"

class QPlainTextEdit;

namespace kit {

class TextArea : public Control
{
public:
    TextArea(Form& form, const QString& name);

    QString text() const;
    void setText(const QString& text);
    void appendText(const QString& text);
    // The characters held, a line end counting one; without copying the text.
    int length() const;
    // The first position at or after `position` that starts a line; length() when none does.
    int lineStartFrom(int position) const;
    // Replaces the first `count` characters by `text` in one edit. What went is gone for good, the
    // undo history with it, so that its memory is given back.
    void replaceStart(int count, const QString& text);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool v);
    void scrollToEnd();

    void setDesignText(const QString& text) override { setText(text); }
    bool applyProp(const QString& key, const QString& value) override;
    bool filterEvent(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* edit_;
    bool readOnly_ = false;
};

} // namespace kit
