#include "app/MainMenuBar.h"

#include "shared/AppContext.h"
#include "kit/TextField.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace app {

const MainMenuBar::Item MainMenuBar::Items[] = {
    {"UntitledMenu1", "", "", "", false},
    {"FileMenu", "", "&File", "", true},
    {"FileQuit", "FileMenu", "Quit", "Ctrl+Q", true},
    {"UntitledMenu5", "FileMenu", "", "", false},
    {"EditMenu", "", "&Edit", "", true},
    {"EditUndo", "EditMenu", "Undo", "Ctrl+Z", true},
    {"UntitledMenu0", "EditMenu", "-", "", true},
    {"EditCut", "EditMenu", "Cut", "Ctrl+X", true},
    {"EditCopy", "EditMenu", "Copy", "Ctrl+C", true},
    {"EditPaste", "EditMenu", "Paste", "Ctrl+V", true},
    {"EditClear", "EditMenu", "Clear", "", true},
    {"UntitledMenu4", "EditMenu", "", "", true},
    {"UntitledMenu3", "EditMenu", "", "", true},
    {"UntitledMenu2", "", "", "", false},
};
const int MainMenuBar::ItemCount = int(sizeof(Items) / sizeof(Items[0]));

namespace {

// The standard edit commands act on whatever has the focus, when it can do them. One that changes
// a text field's text asks the field first.
void toFocus(const shared::AppContext& context, const char* slot, bool edits = true)
{
    QWidget* w = QApplication::focusWidget();
    if (w && (!edits || !context.form || kit::TextField::commandMayEdit(*context.form, w)))
        QMetaObject::invokeMethod(w, slot);
}

} // namespace

QMenuBar* MainMenuBar::build(QWidget* window, shared::AppContext& context)
{
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("MainMenuBar"));
    QHash<QString, QMenu*> menus;
    for (const Item& item : Items) {
        const QString name = QLatin1String(item.name);
        if (!*item.parent) {
            QMenu* menu = bar->addMenu(QString::fromUtf8(item.text));
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            menu->menuAction()->setVisible(item.visible);
            menus.insert(name, menu);
            continue;
        }
        QMenu* menu = menus.value(QLatin1String(item.parent));
        QAction* action = QLatin1String(item.text) == QLatin1String("-") ? menu->addSeparator()
                                                                         : menu->addAction(QString::fromUtf8(item.text));
        action->setObjectName(name);
        action->setVisible(item.visible);
        if (*item.shortcut)
            action->setShortcut(QKeySequence(QLatin1String(item.shortcut)));
        if (name == QLatin1String("FileQuit")) {
            action->setMenuRole(QAction::QuitRole);
            QObject::connect(action, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        } else if (name == QLatin1String("EditUndo"))
            QObject::connect(action, &QAction::triggered, action, [&context] { toFocus(context, "undo"); });
        else if (name == QLatin1String("EditCut"))
            QObject::connect(action, &QAction::triggered, action, [&context] { toFocus(context, "cut"); });
        else if (name == QLatin1String("EditCopy"))
            QObject::connect(action, &QAction::triggered, action, [&context] { toFocus(context, "copy", false); });
        else if (name == QLatin1String("EditPaste"))
            QObject::connect(action, &QAction::triggered, action, [&context] { toFocus(context, "paste"); });
        else if (name == QLatin1String("EditClear"))
            QObject::connect(action, &QAction::triggered, action, [&context] { editClear(context); });
    }
    return bar;
}

bool MainMenuBar::editClear(shared::AppContext&)
{
    return true;
}

} // namespace app
