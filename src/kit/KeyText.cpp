#include "kit/KeyText.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace kit {

QString keyText(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(QChar(13));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QString(QChar(9));
    case Qt::Key_Backspace:
        return QString(QChar(8));
    case Qt::Key_Escape:
        return QString(QChar(27));
    case Qt::Key_Delete:
        return QString(QChar(127));
    case Qt::Key_Left:
        return QString(QChar(28));
    case Qt::Key_Right:
        return QString(QChar(29));
    case Qt::Key_Up:
        return QString(QChar(30));
    case Qt::Key_Down:
        return QString(QChar(31));
    default:
        break;
    }
    const QString text = event.text();
    return text.isEmpty() ? QString() : text.left(1);
}

bool editsText(const QString& key)
{
    if (key.size() != 1)
        return !key.isEmpty();
    switch (key.at(0).unicode()) {
    case 1:  // Ctrl+A
    case 3:  // Ctrl+C
    case 27: // Escape
    case 28: // the arrows
    case 29:
    case 30:
    case 31:
        return false;
    default:
        return true;
    }
}

bool editsByShortcut(const QKeyEvent& event)
{
    static constexpr QKeySequence::StandardKey edits[] = {
        QKeySequence::Paste,
        QKeySequence::Cut,
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::Delete,
        QKeySequence::Backspace,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfLine,
        QKeySequence::DeleteCompleteLine,
    };
    for (const QKeySequence::StandardKey key : edits)
        if (event.matches(key))
            return true;
    return false;
}

} // namespace kit
