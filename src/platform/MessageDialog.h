#pragma once

#include <QDialog>

class QFont;
class QLabel;

namespace platform {

// The program's message box. Its text is broken into lines once, at the width it is shown at, and
// the box is as tall as those lines: a box that wraps its text itself measures a long unbroken
// run (a quoted command) one way and lays it out another, and cuts its last line off.
class MessageDialog : public QDialog
{
public:
    MessageDialog(const QString& text, QWidget* parent);

    const QLabel& label() const { return *label_; }

    // `text` broken into lines no wider than `width` in `font`: at a blank where there is one in
    // reach, else anywhere. Line breaks in `text` stay; blanks at a break go.
    static QString brokenLines(const QString& text, const QFont& font, int width);
    // How wide a message's text may run on the screen `near` is on: half the screen, at most
    // MaxTextWidth.
    static int textWidthLimit(const QWidget* near);
    static constexpr int MaxTextWidth = 500;

private:
    QLabel* label_;
};

} // namespace platform
