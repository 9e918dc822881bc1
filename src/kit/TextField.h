#pragma once

#include "kit/Control.h"

class QLineEdit;

namespace kit {

class TextField : public Control
{
public:
    TextField(Form& form, const QString& name);

    QString text() const;
    void setText(const QString& text);
    void appendText(const QString& text);

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool v);
    int alignment() const { return alignment_; } // 0 default (left), 1 left, 2 centre, 3 right
    void setAlignment(int alignment);

    int selStart() const;
    void setSelStart(int pos);
    int selLength() const;
    void setSelLength(int length);
    void setFocus();

    // Delivers one key as if the user typed it: KeyDown first; unless the handler swallows it a
    // printable character goes into the field at the cursor. Returns whether it was swallowed.
    bool typeKey(const QString& key);

    void setDesignText(const QString& text) override { setText(text); }
    bool applyProp(const QString& key, const QString& value) override;
    bool filterEvent(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edit_;
    bool readOnly_ = false;
    int alignment_ = 0;
};

} // namespace kit
