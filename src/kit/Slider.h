#pragma once

#include "kit/Control.h"

#include <memory>

class QKeyEvent;
class QSlider;
class QTimer;

namespace kit {

class Slider : public Control
{
public:
    Slider(Form& form, const QString& name);
    ~Slider() override;

    int value() const { return value_; }
    // Whether a move of the user's is under way; a key let go is still one until it is known not to
    // repeat.
    bool moving() const { return moving_; }
    // A key let go whose repeat is still awaited is taken as let go now, its move ended here: for
    // an action that must find every move of the user's over before it acts.
    void settle();
    // ValueChanged runs on a real change, from the user (also while dragging) or by program.
    void setValue(int value, Fire fire = Fire::IfChanged);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    void setMinimum(int v);
    void setMaximum(int v);

    bool applyProp(const QString& key, const QString& value) override;
    bool filterEvent(QObject* watched, QEvent* event) override;

    // How long a release waits for the press that would make it a repeat: well beyond the few
    // milliseconds a repeat's press comes late, and too short for anyone to see the move end late.
    static constexpr int LetGoWaitMs = 50;

protected:
    void placeWidget() override;

private:
    // A move of the user's: a press of the mouse on the slider (a drag, or a press held on its
    // track) until it is let go, a key held down (its repeated steps) until it is let go, or a
    // step of the wheel. MoveBegan runs as it begins, before any ValueChanged of its own; it may
    // set the slider, and the move goes on from there. MoveEnded runs once the move is over, where
    // it left the slider at another value than MoveBegan left it, however many ValueChanged ran
    // during it, with the lowest and highest value it passed through. Nothing the program sets
    // runs either.
    void beginMove();
    void endMove();
    // A key let go without a repeat's mark may be half of a repeat all the same: under X11 a repeat
    // is marked only where its press is already queued behind its release, and the press can come
    // some milliseconds later, with the release's time. The key is let go where no press of it with
    // that time has come within LetGoWaitMs.
    void keyLetGo(const QKeyEvent& release);
    bool repeatsLetGo(const QKeyEvent& press) const;

    QSlider* slider_;
    int value_ = 0;
    int minimum_ = 0;
    int maximum_ = 100;
    bool moving_ = false;
    bool keyMove_ = false; // the move is a key's, over when that key is let go
    // The key let go and its time, while it is not yet known whether its press follows.
    int letGoKey_ = 0;
    quint64 letGoTime_ = 0;
    std::unique_ptr<QTimer> letGoCheck_;
    int movedFrom_ = 0;
    int movedLow_ = 0;
    int movedHigh_ = 0;
};

} // namespace kit
