#include "kit/TabPanel.h"

#include "kit/Form.h"
#include "kit/PopupMenu.h"

#include <QSignalBlocker>
#include <QTabWidget>

namespace kit {

TabPanel::TabPanel(Form& form, const QString& name) : Control(form, name, Kind::TabPanel)
{
    tabs_ = new QTabWidget(form.canvas());
    tabs_->setUsesScrollButtons(false);
    setWidget(tabs_);
    QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_, [this](int i) { setValue(i); });
}

void TabPanel::setValue(int page, Fire fire)
{
    if (page < 0 || page >= pageCount())
        return;
    const bool changed = page != value_;
    value_ = page;
    {
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(value_);
    }
    form().refreshPages();
    if (fire == Fire::Always || (fire == Fire::IfChanged && changed))
        this->fire(QStringLiteral("Change"));
}

void TabPanel::setDesignText(const QString& text)
{
    captions_ = PopupMenu::splitItems(text);
    const QSignalBlocker block(tabs_);
    tabs_->clear();
    for (const QString& c : captions_)
        tabs_->addTab(new QWidget, c);
    value_ = 0;
    tabs_->setCurrentIndex(0);
}

bool TabPanel::applyProp(const QString& key, const QString& value)
{
    if (key == QLatin1String("Value"))
        setValue(toInt(value), Fire::Never);
    else
        return Control::applyProp(key, value);
    return true;
}

} // namespace kit
