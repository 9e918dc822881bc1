#pragma once

#include "kit/Control.h"

#include <QList>
#include <QString>

class QToolButton;

namespace kit {

// A row of segment buttons. Selecting by program runs nothing; only a user's click runs
// Action(index), also on the segment already selected.
class SegmentedControl : public Control
{
public:
    SegmentedControl(Form& form, const QString& name);

    struct Segment
    {
        QString title;
        int width = 0;
        bool selected = false;
    };

    void addSegment(const QString& title, int width, bool selected);
    int segmentCount() const { return int(segments_.size()); }
    const Segment& segment(int index) const { return segments_.at(index); }
    int selectedIndex() const; // -1 when none
    void setSelected(int index, bool selected = true);
    void sizeToFit();

    // A user's click on a segment.
    void click(int index);

    void setDesignText(const QString& text) override;
    bool applyProp(const QString& key, const QString& value) override;

private:
    void layoutSegments();

    QWidget* bar_;
    QList<Segment> segments_;
    QList<QToolButton*> buttons_;
    // Every button shows its segment's state: none has been toggled since they were last set.
    bool buttonsAgree_ = false;
    QList<int> designWidths_;
    int designSelected_ = -1;
};

} // namespace kit
