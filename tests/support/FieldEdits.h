#pragma once

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStringList>

#include <gtest/gtest.h>

namespace testsupport {

// The user's changes to a field's text that come by no key.

// The field's own context menu, opened as a right click opens it, and one of its actions chosen
// by its caption (without the shortcut).
inline void chooseInMenu(QLineEdit& edit, const QString& caption)
{
    const QPoint at = edit.rect().center();
    QContextMenuEvent open(QContextMenuEvent::Mouse, at, edit.mapToGlobal(at));
    QCoreApplication::sendEvent(&edit, &open);
    QMenu* menu = nullptr;
    for (QMenu* m : edit.findChildren<QMenu*>())
        if (m->isVisible())
            menu = m;
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0) == caption)
            action->trigger();
    delete menu;
}

// A text dragged into the field and dropped there.
inline void dropText(QLineEdit& edit, const QString& text)
{
    QMimeData data;
    data.setText(text);
    // The edit takes a drop where a drag has entered it.
    QDragEnterEvent enter(edit.rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &enter);
    QDropEvent drop(edit.rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &drop);
}

// An input method that composes (as Japanese input does): what it shows as the user presses a key,
// the first of them over whatever the field has selected, and the text it commits at the end.
inline void preedit(QLineEdit& edit, const QString& text)
{
    QInputMethodEvent event(text, {{QInputMethodEvent::Cursor, int(text.size()), 1, QVariant()}});
    QCoreApplication::sendEvent(&edit, &event);
}
inline void commitComposition(QLineEdit& edit, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(&edit, &event);
}
inline void compose(QLineEdit& edit, const QStringList& preedits, const QString& commit)
{
    for (const QString& text : preedits)
        preedit(edit, text);
    commitComposition(edit, commit);
}

} // namespace testsupport
