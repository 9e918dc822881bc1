#include "kit/Slider.h"

#include "kit/Form.h"

#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

namespace kit {

Slider::Slider(Form& form, const QString& name) : Control(form, name, Kind::Slider)
{
    slider_ = new QSlider(Qt::Horizontal, form.canvas());
    slider_->setRange(minimum_, maximum_);
    setWidget(slider_);
    QObject::connect(slider_, &QSlider::valueChanged, slider_, [this](int v) { setValue(v); });
    // A drag the mouse did not start (an assistive tool's) is a move of its own as well.
    QObject::connect(slider_, &QSlider::sliderPressed, slider_, [this] { beginMove(); });
    QObject::connect(slider_, &QSlider::sliderReleased, slider_, [this] { endMove(); });
    QObject::connect(slider_, &QSlider::actionTriggered, slider_, [this](int action) {
        // What moves the slider while the mouse or a key holds it belongs to that press.
        if (moving_ || slider_->isSliderDown() || action == QAbstractSlider::SliderNoAction)
            return;
        // A wheel step: taken at once rather than after this signal, where the slider would take
        // it, so that the step's ValueChanged comes before its MoveEnded. A step from wherever
        // MoveBegan leaves the slider.
        const int step = slider_->sliderPosition() - value_;
        beginMove();
        setValue(value_ + step);
        endMove();
    });
    letGoCheck_ = std::make_unique<QTimer>();
    letGoCheck_->setSingleShot(true);
    QObject::connect(letGoCheck_.get(), &QTimer::timeout, letGoCheck_.get(), [this] {
        // Where the loop was held up past the wait, the press may be due beside this timer: one
        // more pass of the loop delivers it first.
        if (letGoCheck_->interval() != 0) {
            letGoCheck_->start(0);
            return;
        }
        endMove();
    });
}

Slider::~Slider() = default;

void Slider::setValue(int value, Fire fire)
{
    value = qBound(minimum_, value, maximum_);
    const bool changed = value != value_;
    value_ = value;
    if (moving_) {
        movedLow_ = qMin(movedLow_, value_);
        movedHigh_ = qMax(movedHigh_, value_);
    }
    {
        const QSignalBlocker block(slider_);
        slider_->setValue(value_);
    }
    if (fire == Fire::Always || (fire == Fire::IfChanged && changed))
        this->fire(QStringLiteral("ValueChanged"));
}

void Slider::beginMove()
{
    if (moving_)
        return;
    moving_ = true;
    fire(QStringLiteral("MoveBegan"));
    // Taken after MoveBegan, which may set the slider: the move starts from where that left it.
    movedFrom_ = movedLow_ = movedHigh_ = value_;
}

void Slider::endMove()
{
    if (!moving_)
        return;
    moving_ = false;
    keyMove_ = false;
    letGoKey_ = 0;
    letGoCheck_->stop();
    if (value_ != movedFrom_) {
        EventArgs range;
        range.low = movedLow_;
        range.high = movedHigh_;
        fire(QStringLiteral("MoveEnded"), range);
    }
}

void Slider::settle()
{
    if (letGoKey_ != 0)
        endMove();
}

void Slider::keyLetGo(const QKeyEvent& release)
{
    // A release with no time (one a program made) cannot be told from a repeat's; it is let go.
    if (release.timestamp() == 0) {
        endMove();
        return;
    }
    letGoKey_ = release.key();
    letGoTime_ = release.timestamp();
    letGoCheck_->start(LetGoWaitMs);
}

bool Slider::repeatsLetGo(const QKeyEvent& press) const
{
    return letGoKey_ != 0 && press.key() == letGoKey_ && press.timestamp() == letGoTime_;
}

void Slider::setMinimum(int v)
{
    minimum_ = v;
    const QSignalBlocker block(slider_);
    slider_->setRange(minimum_, qMax(minimum_, maximum_));
    value_ = qBound(minimum_, value_, qMax(minimum_, maximum_));
}

void Slider::setMaximum(int v)
{
    maximum_ = v;
    const QSignalBlocker block(slider_);
    slider_->setRange(qMin(minimum_, maximum_), maximum_);
    value_ = qBound(qMin(minimum_, maximum_), value_, maximum_);
}

void Slider::placeWidget()
{
    slider_->setOrientation(height() > width() ? Qt::Vertical : Qt::Horizontal);
    Control::placeWidget();
}

bool Slider::applyProp(const QString& key, const QString& value)
{
    if (key == QLatin1String("Minimum"))
        setMinimum(toInt(value));
    else if (key == QLatin1String("Maximum"))
        setMaximum(toInt(value));
    else if (key == QLatin1String("Value"))
        setValue(toInt(value), Fire::Never);
    else if (key == QLatin1String("LineStep"))
        slider_->setSingleStep(toInt(value));
    else if (key == QLatin1String("PageStep"))
        slider_->setPageStep(toInt(value));
    else
        return Control::applyProp(key, value);
    return true;
}

bool Slider::filterEvent(QObject* watched, QEvent* event)
{
    // A press of the mouse is one move from press to release, whatever it does meanwhile: a drag
    // of the handle, or page steps while it is held on the track. Live tracking has the value
    // where it is let go before the release reaches the slider. A key is one move in the same way,
    // however often it repeats while held.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A press begins anew even where a release never came (the mouse let go elsewhere); a key
        // still held has its move ended first.
        if (keyMove_)
            endMove();
        moving_ = false;
        beginMove();
        break;
    case QEvent::MouseButtonRelease:
        endMove();
        break;
    case QEvent::KeyPress:
        if (letGoKey_ != 0) {
            // The other half of the repeat goes on with the move; any other press comes after the
            // key was let go, and begins a move of its own.
            if (repeatsLetGo(*static_cast<QKeyEvent*>(event))) {
                letGoKey_ = 0;
                letGoCheck_->stop();
            } else {
                endMove();
            }
        }
        if (!moving_) {
            beginMove();
            keyMove_ = true;
        }
        break;
    case QEvent::KeyRelease:
        // A held key repeats as releases and presses of its own, mostly marked as repeats.
        if (keyMove_ && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            keyLetGo(*static_cast<QKeyEvent*>(event));
        break;
    case QEvent::FocusOut:
        // The key is let go where the slider no longer hears it.
        if (keyMove_)
            endMove();
        break;
    case QEvent::Wheel:
        // The wheel steps by the line step, a page with a modifier held; with no line step it
        // leaves the value whatever is held, and goes on to what lies beneath.
        if (slider_->singleStep() == 0) {
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return Control::filterEvent(watched, event);
}

} // namespace kit
