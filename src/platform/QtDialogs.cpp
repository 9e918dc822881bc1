#include "platform/QtDialogs.h"

#include "platform/MessageDialog.h"

#include <QApplication>
#include <QFileDialog>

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
    MessageDialog box(displayText(text), QApplication::activeWindow());
    box.exec();
}

QString QtDialogs::openFile(const QString& title, const QString& filter)
{
    // Callers name the kind of file ("text/plain"); the dialog wants name patterns.
    QString patterns = filter;
    if (filter == QLatin1String("text/plain"))
        patterns = QStringLiteral("Text files (*.txt);;All files (*)");
    else if (filter.contains(QLatin1Char('/')) && !filter.contains(QLatin1Char('*')))
        patterns = QStringLiteral("All files (*)");
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, QString(), patterns);
}

QString QtDialogs::saveFile(const QString& title, const QString& suggestedName)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggestedName);
}

} // namespace platform
