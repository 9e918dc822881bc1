#pragma once

#include "kit/Control.h"

class QSlider;

namespace kit {

class Slider : public Control
{
public:
    Slider(Form& form, const QString& name);

    int value() const { return value_; }
    // ValueChanged runs on a real change, from the user (also while dragging) or by program.
    void setValue(int value, Fire fire = Fire::IfChanged);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    void setMinimum(int v);
    void setMaximum(int v);

    bool applyProp(const QString& key, const QString& value) override;
    bool filterEvent(QObject* watched, QEvent* event) override;

protected:
    void placeWidget() override;

private:
    // A move of the user's: a press of the mouse on the slider (a drag, or a press held on its
    // track) until it is let go, a key held down (its repeated steps) until it is let go, or a
    // step of the wheel. MoveBegan runs as it begins, before any ValueChanged of its own; MoveEnded
    // once it is over, where it left the slider at another value than it found, however many
    // ValueChanged ran during it, with the lowest and highest value it passed through. Nothing the
    // program sets runs either.
    void beginMove();
    void endMove();

    QSlider* slider_;
    int value_ = 0;
    int minimum_ = 0;
    int maximum_ = 100;
    bool moving_ = false;
    bool keyMove_ = false; // the move is a key's, over when that key is let go
    int movedFrom_ = 0;
    int movedLow_ = 0;
    int movedHigh_ = 0;
};

} // namespace kit
