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
