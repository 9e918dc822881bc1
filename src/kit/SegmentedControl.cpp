#include "kit/SegmentedControl.h"

#include "kit/Form.h"
#include "kit/PopupMenu.h"

#include <QSignalBlocker>
#include <QToolButton>

namespace kit {

SegmentedControl::SegmentedControl(Form& form, const QString& name)
    : Control(form, name, Kind::SegmentedControl)
{
    bar_ = new QWidget(form.canvas());
    setWidget(bar_);
}

void SegmentedControl::addSegment(const QString& title, int width, bool selected)
{
    segments_.append(Segment{title, width, false});
    auto* b = new QToolButton(bar_);
    b->setText(title);
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->show();
    const int index = int(buttons_.size());
    buttons_.append(b);
    QObject::connect(b, &QToolButton::clicked, b, [this, index] { click(index); });
    QObject::connect(b, &QToolButton::toggled, b, [this] { buttonsAgree_ = false; });
    if (selected)
        setSelected(index);
    layoutSegments();
}

int SegmentedControl::selectedIndex() const
{
    for (int i = 0; i < segments_.size(); ++i)
        if (segments_[i].selected)
            return i;
    return -1;
}

void SegmentedControl::setSelected(int index, bool selected)
{
    if (index < 0 || index >= segments_.size())
        return;
    bool changed = false;
    for (int i = 0; i < segments_.size(); ++i) {
        const bool now = i == index ? selected : segments_[i].selected && !selected;
        changed |= now != segments_[i].selected;
        segments_[i].selected = now;
    }
    // A play marks its segment at every row: buttons that already show it are not even looked at.
    if (!changed && buttonsAgree_)
        return;
    for (int i = 0; i < segments_.size(); ++i) {
        if (buttons_[i]->isChecked() == segments_[i].selected)
            continue;
        const QSignalBlocker block(buttons_[i]);
        buttons_[i]->setChecked(segments_[i].selected);
    }
    buttonsAgree_ = true;
}

void SegmentedControl::sizeToFit()
{
    int w = 0;
    for (const Segment& s : segments_)
        w += s.width;
    if (w > 0)
        setWidth(w);
    layoutSegments();
}

void SegmentedControl::click(int index)
{
    if (index < 0 || index >= segments_.size())
        return;
    setSelected(index);
    fire(QStringLiteral("Action"), EventArgs::ofIndex(index));
}

void SegmentedControl::layoutSegments()
{
    int x = 0;
    for (int i = 0; i < buttons_.size(); ++i) {
        const int w = segments_[i].width > 0 ? segments_[i].width : (buttons_.isEmpty() ? 0 : width() / int(buttons_.size()));
        buttons_[i]->setGeometry(x, 0, w, height());
        x += w;
    }
}

// Design text: the segment titles, one per line. Widths and the selected segment come as props
// (Widths="40,40" Selected=1) and the segments are made once both are known.
void SegmentedControl::setDesignText(const QString& text)
{
    for (const QString& title : PopupMenu::splitItems(text)) {
        const int i = int(segments_.size());
        addSegment(title, designWidths_.value(i, 0), i == designSelected_);
    }
    sizeToFit();
}

bool SegmentedControl::applyProp(const QString& key, const QString& value)
{
    if (key == QLatin1String("Widths")) {
        designWidths_.clear();
        for (const QString& w : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
            designWidths_.append(toInt(w));
        for (int i = 0; i < segments_.size(); ++i)
            segments_[i].width = designWidths_.value(i, 0);
        sizeToFit();
    } else if (key == QLatin1String("Selected")) {
        designSelected_ = toInt(value);
        setSelected(designSelected_);
    } else if (key == QLatin1String("SelectionType")) {
        rememberDesignProp(key, value);
    } else
        return Control::applyProp(key, value);
    return true;
}

} // namespace kit
