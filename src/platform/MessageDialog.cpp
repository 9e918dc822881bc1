#include "platform/MessageDialog.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStringList>
#include <QTextLayout>
#include <QVBoxLayout>

namespace platform {

MessageDialog::MessageDialog(const QString& text, QWidget* parent) : QDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    // The box takes the size its contents ask for and keeps it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    label_ = new QLabel(this);
    // Messages carry board data and file names; a stray '<' must not turn them into markup.
    label_->setTextFormat(Qt::PlainText);
    // Broken in the font it is shown in; the label itself never wraps, so its size is its lines'.
    label_->ensurePolished();
    label_->setText(brokenLines(text, label_->font(), textWidthLimit(parent)));
    layout->addWidget(label_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

QString MessageDialog::brokenLines(const QString& text, const QFont& font, int width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList own;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            own << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        for (qsizetype i = 0; i + 1 < own.size(); ++i) {
            while (own[i].endsWith(QLatin1Char(' ')))
                own[i].chop(1);
        }
        lines << (own.isEmpty() ? QStringList{QString()} : own);
    }
    return lines.join(QLatin1Char('\n'));
}

int MessageDialog::textWidthLimit(const QWidget* near)
{
    const QScreen* screen = near ? near->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return MaxTextWidth;
    return qMin(screen->availableGeometry().width() / 2, MaxTextWidth);
}

} // namespace platform
