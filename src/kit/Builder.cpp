#include "kit/Builder.h"

#include "kit/CheckBox.h"
#include "kit/DisclosureTriangle.h"
#include "kit/Form.h"
#include "kit/GroupBox.h"
#include "kit/HandlerTable.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/ProgressBar.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/SegmentedControl.h"
#include "kit/Separator.h"
#include "kit/SerialPort.h"
#include "kit/Slider.h"
#include "kit/TabPanel.h"
#include "kit/TextArea.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "kit/UpDownArrows.h"

namespace kit {

Builder::Builder(Form& form, const HandlerTable& handlers) : form_(form), handlers_(handlers) {}

std::unique_ptr<Control> Builder::create(Form& form, Kind kind, const QString& name)
{
    switch (kind) {
    case Kind::Label: return std::make_unique<Label>(form, name);
    case Kind::TextField: return std::make_unique<TextField>(form, name);
    case Kind::TextArea: return std::make_unique<TextArea>(form, name);
    case Kind::PushButton: return std::make_unique<PushButton>(form, name);
    case Kind::CheckBox: return std::make_unique<CheckBox>(form, name);
    case Kind::RadioButton: return std::make_unique<RadioButton>(form, name);
    case Kind::PopupMenu: return std::make_unique<PopupMenu>(form, name);
    case Kind::GroupBox: return std::make_unique<GroupBox>(form, name);
    case Kind::Slider: return std::make_unique<Slider>(form, name);
    case Kind::TabPanel: return std::make_unique<TabPanel>(form, name);
    case Kind::UpDownArrows: return std::make_unique<UpDownArrows>(form, name);
    case Kind::Listbox: return std::make_unique<Listbox>(form, name);
    case Kind::SegmentedControl: return std::make_unique<SegmentedControl>(form, name);
    case Kind::Separator: return std::make_unique<Separator>(form, name);
    case Kind::DisclosureTriangle: return std::make_unique<DisclosureTriangle>(form, name);
    case Kind::ProgressBar: return std::make_unique<ProgressBar>(form, name);
    case Kind::Timer: return std::make_unique<Timer>(form, name);
    case Kind::SerialPort: return std::make_unique<SerialPort>(form, name);
    }
    throw FormError("unknown kind for " + name.toStdString());
}

QList<QPair<QString, QString>> Builder::parseProps(const std::string& props)
{
    QList<QPair<QString, QString>> out;
    const QString s = QString::fromStdString(props);
    int i = 0;
    const int n = int(s.size());
    while (i < n) {
        while (i < n && s[i].isSpace())
            ++i;
        if (i >= n)
            break;
        const int eq = int(s.indexOf(QLatin1Char('='), i));
        if (eq < 0)
            throw FormError("design property without a value: " + props);
        const QString key = s.mid(i, eq - i).trimmed();
        i = eq + 1;
        QString value;
        if (i < n && s[i] == QLatin1Char('"')) {
            ++i;
            while (i < n && s[i] != QLatin1Char('"')) {
                if (s[i] == QLatin1Char('\\') && i + 1 < n)
                    ++i;
                value += s[i++];
            }
            if (i >= n)
                throw FormError("unterminated quoted design value: " + props);
            ++i;
        } else {
            while (i < n && !s[i].isSpace())
                value += s[i++];
        }
        if (key.isEmpty() || key.contains(QLatin1Char(' ')))
            throw FormError("bad design property name in: " + props);
        out.append({key, value});
    }
    return out;
}

void Builder::applyKindDefaults(Control& c, Defaults defaults)
{
    const bool readouts = defaults == Defaults::Readouts;
    switch (c.kind()) {
    case Kind::TextField:
        c.setEnabled(!readouts);
        static_cast<TextField&>(c).setAlignment(readouts ? 3 : 0);
        break;
    case Kind::Label:
        static_cast<Label&>(c).setTextAlign(readouts ? 1 : 0);
        break;
    case Kind::PopupMenu:
    case Kind::UpDownArrows:
        c.setEnabled(!readouts);
        break;
    default:
        c.setEnabled(true);
        break;
    }
}

void Builder::build(const std::vector<DesignRecord>& records, Defaults defaults)
{
    for (const DesignRecord& r : records)
        build(r, defaults);
}

Control& Builder::build(const DesignRecord& r, Defaults defaults)
{
    const QString name = QString::fromStdString(r.name);
    if (name.isEmpty())
        throw FormError("design record without a name");
    Control* const container = r.parent.resolve(form_, r.name);

    // 1-2: create, register and hand to its page.
    Control& c = form_.add(create(form_, r.kind, name));
    r.into.fill(c);

    // 3: design values, all before any event is bound.
    applyKindDefaults(c, defaults);
    c.place(container, r.page);
    c.setTabIndex(r.tabIndex);
    if (r.kind != Kind::Timer && r.kind != Kind::SerialPort)
        c.setBounds(QRect(r.left, r.top, r.width, r.height));
    const auto props = parseProps(r.props);
    // A segmented control needs its widths and selection before its segments are made.
    if (r.kind == Kind::SegmentedControl) {
        for (const auto& [key, value] : props) {
            c.rememberDesignProp(key, value);
            if (!c.applyProp(key, value))
                throw FormError(r.name + ": unknown design property " + key.toStdString());
        }
        c.setDesignText(QString::fromStdString(r.text));
    } else {
        c.setDesignText(QString::fromStdString(r.text));
        for (const auto& [key, value] : props) {
            c.rememberDesignProp(key, value);
            if (!c.applyProp(key, value))
                throw FormError(r.name + ": unknown design property " + key.toStdString());
        }
    }

    // 4: events.
    const QStringList events = QString::fromStdString(r.events).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    c.setDesignEvents(events);
    for (const QString& event : events) {
        const QString handlerName = name + QLatin1Char('_') + event;
        if (const Handler* h = handlers_.find(handlerName))
            c.bind(event, *h);
        else
            form_.noteUnbound(handlerName);
    }
    return c;
}

} // namespace kit
