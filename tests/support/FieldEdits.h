#pragma once

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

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

} // namespace testsupport
