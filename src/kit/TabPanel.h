#pragma once

#include "kit/Control.h"

#include <QStringList>

class QTabWidget;

namespace kit {

// The tab panel. Its pages hold no widgets: the controls of a page are laid on the window and
// the form shows them while their page is selected.
class TabPanel : public Control
{
public:
    TabPanel(Form& form, const QString& name);

    int value() const { return value_; } // page shown, from 0
    // Change runs on a real change, as for a user's click on a tab.
    void setValue(int page, Fire fire = Fire::IfChanged);
    int pageCount() const { return int(captions_.size()); }
    QString caption(int page) const { return captions_.value(page); }

    void setDesignText(const QString& text) override;
    bool applyProp(const QString& key, const QString& value) override;

private:
    QTabWidget* tabs_;
    QStringList captions_;
    int value_ = 0;
};

} // namespace kit
