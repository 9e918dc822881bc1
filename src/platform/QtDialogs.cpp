#include "platform/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace platform {

QString QtDialogs::displayText(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

void QtDialogs::message(const QString& text)
{
    QMessageBox box(QApplication::activeWindow());
    // Messages carry board data and file names; a stray '<' must not turn them into markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

QString QtDialogs::openFile(const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, QString(), filter);
}

QString QtDialogs::saveFile(const QString& title, const QString& suggestedName)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggestedName);
}

} // namespace platform
