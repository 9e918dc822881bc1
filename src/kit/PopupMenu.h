#pragma once

#include "kit/Control.h"

#include <QStringList>

#include <functional>
#include <utility>

namespace kit {

class PopupMenuBox;

// A drop-down choice. Item indexes are data (scripts store them), so dash and blank items are
// ordinary items.
class PopupMenu : public Control
{
public:
    PopupMenu(Form& form, const QString& name);

    int listIndex() const { return index_; }
    // Change runs when the index really changes (also to -1), as for a user's choice.
    void setListIndex(int index, Fire fire = Fire::IfChanged);
    // The index shown before the last real change: what a Change handler that refuses the choice
    // puts back.
    int previousIndex() const { return previous_; }
    // Called from a Change handler that refuses the choice: the popup shows again the index it
    // showed before the set that ran the handler (the same one when that set changed nothing),
    // and Change does not run for the move back.
    void refuseChange();
    // Asked with the row a user chooses, before the choice changes the index. Refused, the popup
    // shows the index it holds all along and nothing runs; telling the user why is the guard's.
    // Choices made by program are not asked.
    void setChangeGuard(std::function<bool(int chosen)> mayChange) { mayChange_ = std::move(mayChange); }
    QString text() const; // the shown item, empty when none is

    int listCount() const { return int(items_.size()); }
    QString list(int index) const { return items_.value(index); }
    QStringList items() const { return items_; }
    void addRow(const QString& item);
    void insertRow(int index, const QString& item);
    void removeRow(int index);
    void deleteAllRows(Fire fire = Fire::IfChanged);

    // The Open event, raised once when the window that holds the popup opens.
    void open() { fire(QStringLiteral("Open")); }
    // The user opens the list, as a click on the popup does. The DropDown event runs first, so its
    // handler can change the items before they are shown; a disabled popup does not open.
    void dropDown();
    // The open list closes without a choice, as Escape closes it.
    void closeUp();

    // Item list from design text: one item per line; a final line break adds no item.
    static QStringList splitItems(const QString& text);

    void setDesignText(const QString& text) override;
    bool applyProp(const QString& key, const QString& value) override;

private:
    void rebuild();

    PopupMenuBox* combo_;
    QStringList items_;
    int index_ = -1;
    int previous_ = -1;
    // What the popup showed before the set that last ran Change.
    struct Shown
    {
        int index = -1;
        int previous = -1;
    };
    Shown beforeChange_;
    std::function<bool(int)> mayChange_;

    void userChose(int index);
};

} // namespace kit
