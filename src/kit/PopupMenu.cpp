#include "kit/PopupMenu.h"

#include "kit/Form.h"
#include "kit/PopupMenuBox.h"

#include <QSignalBlocker>

namespace kit {

PopupMenu::PopupMenu(Form& form, const QString& name) : Control(form, name, Kind::PopupMenu)
{
    combo_ = new PopupMenuBox(form.canvas());
    combo_->setMaxVisibleItems(30);
    combo_->setAboutToDropDown([this] { fire(QStringLiteral("DropDown")); });
    setWidget(combo_);
    // activated is the user's choice only; choices made by program come through setListIndex.
    QObject::connect(combo_, &QComboBox::activated, combo_, [this](int i) { userChose(i); });
}

void PopupMenu::userChose(int index)
{
    // The box shows the user's row already. It shows the index kept again before the guard is
    // asked: a refusal's message runs an event loop of its own, which draws the window.
    if (mayChange_) {
        {
            const QSignalBlocker block(combo_);
            combo_->setCurrentIndex(index_);
        }
        if (!mayChange_(index))
            return;
    }
    setListIndex(index);
}

QStringList PopupMenu::splitItems(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    return t.split(QLatin1Char('\n'));
}

void PopupMenu::setListIndex(int index, Fire fire)
{
    if (index < -1 || index >= listCount())
        index = -1;
    const bool changed = index != index_;
    const Shown before{index_, previous_};
    if (changed)
        previous_ = index_;
    index_ = index;
    {
        const QSignalBlocker block(combo_);
        combo_->setCurrentIndex(index_);
    }
    if (fire == Fire::Always || (fire == Fire::IfChanged && changed)) {
        beforeChange_ = before;
        this->fire(QStringLiteral("Change"));
    }
}

void PopupMenu::refuseChange()
{
    const Shown before = beforeChange_;
    setListIndex(before.index, Fire::Never);
    // The choice never stood: the index before the last real change is as it was.
    previous_ = before.previous;
}

void PopupMenu::dropDown()
{
    if (enabled())
        combo_->showPopup();
}

void PopupMenu::closeUp()
{
    combo_->hidePopup();
}

QString PopupMenu::text() const { return index_ >= 0 ? items_.value(index_) : QString(); }

void PopupMenu::addRow(const QString& item)
{
    items_ << item;
    const QSignalBlocker block(combo_);
    combo_->addItem(item);
    combo_->setCurrentIndex(index_);
}

void PopupMenu::insertRow(int index, const QString& item)
{
    index = qBound(0, index, listCount());
    items_.insert(index, item);
    if (index_ >= index)
        ++index_;
    rebuild();
}

void PopupMenu::removeRow(int index)
{
    if (index < 0 || index >= listCount())
        return;
    items_.removeAt(index);
    if (index_ == index)
        index_ = -1;
    else if (index_ > index)
        --index_;
    rebuild();
}

void PopupMenu::deleteAllRows(Fire fire)
{
    items_.clear();
    rebuild();
    setListIndex(-1, fire);
}

void PopupMenu::rebuild()
{
    const QSignalBlocker block(combo_);
    combo_->clear();
    combo_->addItems(items_);
    combo_->setCurrentIndex(index_);
}

void PopupMenu::setDesignText(const QString& text)
{
    items_ = splitItems(text);
    index_ = items_.isEmpty() ? -1 : 0;
    rebuild();
}

bool PopupMenu::applyProp(const QString& key, const QString& value)
{
    if (key == QLatin1String("ListIndex"))
        setListIndex(toInt(value), Fire::Never);
    else
        return Control::applyProp(key, value);
    return true;
}

} // namespace kit
