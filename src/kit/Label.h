/*
 * Declares a text control whose value is read from its own field and not from the widget, which
 * may lag behind.
 */
#pragma once

#include "kit/Control.h"

class QLabel;

namespace kit {

class Label : public Control
{
public:
    Label(Form& form, const QString& name);

    QString text() const { return text_; }
    void setText(const QString& text);
    int textAlign() const { return textAlign_; } // 0 left, 1 centre, 2 right
    void setTextAlign(int align);

    void setDesignText(const QString& text) override { setText(text); }
    bool applyProp(const QString& key, const QString& value) override;

protected:
    void showParts(unsigned parts) override;

private:
    QLabel* label_;
    // The latest text set; during a display hold label_ can still show an older one.
    QString text_;
    int textAlign_ = 0;
};

} // namespace kit
