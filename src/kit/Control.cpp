#include "kit/Control.h"

#include "kit/Form.h"

#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QWidget>

#include <utility>

namespace kit {

Control::Control(Form& form, const QString& name, Kind kind) : form_(form), name_(name), kind_(kind) {}

Control::~Control()
{
    if (widget_)
        form_.unwatch(widget_);
}

void Control::setWidget(QWidget* w)
{
    widget_ = w;
    if (widget_) {
        widget_->setObjectName(name_);
        form_.watch(widget_, this);
        placeWidget();
        updateShown();
    }
}

QString Control::parentName() const
{
    return container_ ? container_->name() : QString();
}

void Control::place(Control* container, int page)
{
    container_ = container;
    page_ = page;
    updateShown();
}

void Control::setBounds(const QRect& r)
{
    bounds_ = r;
    placeWidget();
}

void Control::placeWidget()
{
    if (widget_)
        widget_->setGeometry(bounds_);
}

void Control::setVisible(bool v)
{
    visible_ = v;
    updateShown();
}

bool Control::isShown() const
{
    if (!visible_)
        return false;
    if (page_ > 0 && form_.currentPage() != page_)
        return false;
    // The tab panel shows its pages' controls by their page, above.
    if (container_ && container_->kind() != Kind::TabPanel)
        return container_->isShown();
    return true;
}

void Control::updateShown()
{
    if (widget_)
        widget_->setVisible(isShown());
}

void Control::setEnabled(bool v)
{
    enabled_ = v;
    if (!holdShown(EnabledShown))
        applyEnabled();
}

void Control::applyEnabled()
{
    if (widget_)
        widget_->setEnabled(enabled_);
}

void Control::setTextColor(unsigned rgb)
{
    textColor_ = rgb & 0xFFFFFF;
    restyle();
}

void Control::setBackColor(unsigned rgb)
{
    backColor_ = rgb & 0xFFFFFF;
    backColorSet_ = true;
    restyle();
}

void Control::setBackColorWhenDisabled(bool v)
{
    backColorWhenDisabled_ = v;
    restyle();
}

void Control::setBold(bool v)
{
    bold_ = v;
    restyle();
}

void Control::setItalic(bool v)
{
    italic_ = v;
    restyle();
}

void Control::setUnderline(bool v)
{
    underline_ = v;
    restyle();
}

void Control::setTextSize(int points)
{
    textSize_ = points;
    restyle();
}

void Control::restyle()
{
    if (!holdShown(StyleShown))
        applyTextStyle();
}

bool Control::holdShown(Shown part)
{
    if (showing_ || !form_.displayHeld())
        return false;
    if (late_ == 0)
        form_.noteLagging(*this);
    late_ |= part;
    return true;
}

void Control::showNow()
{
    const unsigned parts = std::exchange(late_, 0u);
    if (parts == 0)
        return;
    showing_ = true;
    showParts(parts);
    showing_ = false;
}

void Control::showNowExcept(unsigned kept)
{
    const unsigned parts = late_ & ~kept;
    late_ &= kept;
    if (late_ != 0)
        form_.noteLagging(*this);
    if (parts == 0)
        return;
    showing_ = true;
    showParts(parts);
    showing_ = false;
}

void Control::showInNextPiece(Shown part)
{
    if ((late_ & part) == 0)
        form_.notePiece(*this);
    late_ |= part;
}

void Control::showParts(unsigned parts)
{
    if (parts & EnabledShown)
        applyEnabled();
    if (parts & StyleShown)
        applyTextStyle();
}

void Control::applyTextStyle()
{
    if (!widget_)
        return;
    QFont f = widget_->font();
    f.setBold(bold_);
    f.setItalic(italic_);
    f.setUnderline(underline_);
    // Design sizes were laid out with one point to the pixel; pixel sizes keep texts in their boxes.
    if (textSize_ > 0)
        f.setPixelSize(textSize_);
    widget_->setFont(f);
    QPalette p = widget_->palette();
    const QColor text(QRgb(0xFF000000u | textColor_));
    // The disabled group keeps the style's dimmed colours, so a disabled control still looks it.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::WindowText, text);
        p.setColor(g, QPalette::Text, text);
        p.setColor(g, QPalette::ButtonText, text);
        if (backColorSet_)
            p.setColor(g, QPalette::Base, QColor(QRgb(0xFF000000u | backColor_)));
    }
    if (backColorWhenDisabled_)
        p.setColor(QPalette::Disabled, QPalette::Base, QColor(QRgb(0xFF000000u | backColor_)));
    widget_->setPalette(p);
}

const Control::Bound* Control::bound(const QString& event) const
{
    for (const Bound& b : handlers_)
        if (b.event == event)
            return &b;
    return nullptr;
}

void Control::bind(const QString& event, Handler handler)
{
    auto h = std::make_shared<const Handler>(std::move(handler));
    for (Bound& b : handlers_)
        if (b.event == event) {
            b.handler = std::move(h);
            return;
        }
    handlers_.push_back({event, std::move(h)});
}

QStringList Control::boundEvents() const
{
    QStringList events;
    for (const Bound& b : handlers_)
        events << b.event;
    return events;
}

bool Control::fire(const QString& event, const EventArgs& args)
{
    const Bound* b = bound(event);
    if (!b)
        return false;
    const std::shared_ptr<const Handler> h = b->handler;
    const Form::EventScope scope(form_);
    return (*h)(*this, args);
}

void Control::setDesignText(const QString&) {}

bool Control::applyProp(const QString& key, const QString& value)
{
    if (key == QLatin1String("Enabled"))
        setEnabled(toBool(value));
    else if (key == QLatin1String("Visible"))
        setVisible(toBool(value));
    else if (key == QLatin1String("TextColor"))
        setTextColor(unsigned(toInt(value)));
    else if (key == QLatin1String("BackColor"))
        setBackColor(unsigned(toInt(value)));
    else if (key == QLatin1String("BackColorWhenDisabled"))
        setBackColorWhenDisabled(toBool(value));
    else if (key == QLatin1String("Bold"))
        setBold(toBool(value));
    else if (key == QLatin1String("Italic"))
        setItalic(toBool(value));
    else if (key == QLatin1String("Underline"))
        setUnderline(toBool(value));
    else if (key == QLatin1String("TextSize"))
        setTextSize(qRound(value.toDouble()));
    else if (key == QLatin1String("TabIndex"))
        tabIndex_ = toInt(value);
    else if (key == QLatin1String("TabStop")) {
        if (widget_ && !toBool(value))
            widget_->setFocusPolicy(Qt::NoFocus);
    } else if (key == QLatin1String("HelpTag")) {
        helpTag_ = value;
        if (widget_)
            widget_->setToolTip(value);
    } else {
        // Platform options the design carries but whose look is ours to choose.
        static const QStringList platformOnly = {
            QStringLiteral("Index"),        QStringLiteral("LockLeft"),       QStringLiteral("LockTop"),
            QStringLiteral("LockRight"),    QStringLiteral("LockBottom"),     QStringLiteral("AutoDeactivate"),
            QStringLiteral("DataSource"),   QStringLiteral("DataField"),      QStringLiteral("TextUnit"),
            QStringLiteral("TextFont"),     QStringLiteral("UseFocusRing"),   QStringLiteral("AcceptFocus"),
            QStringLiteral("Facing"),       QStringLiteral("MacControlStyle"), QStringLiteral("ButtonStyle"),
            QStringLiteral("AutomaticallyCheckSpelling"), QStringLiteral("Styled"), QStringLiteral("HideSelection"),
            QStringLiteral("LineHeight"),   QStringLiteral("LineSpacing"),    QStringLiteral("Format"),
            QStringLiteral("Mask"),         QStringLiteral("Transparent"),    QStringLiteral("Selectable"),
            QStringLiteral("Border"),       QStringLiteral("GridLinesHorizontal"), QStringLiteral("GridLinesVertical"),
            QStringLiteral("_ScrollWidth"), QStringLiteral("_ScrollOffset"),  QStringLiteral("Hierarchical"),
            QStringLiteral("AutoHideScrollbars"), QStringLiteral("ScrollbarHorizontal"),
            QStringLiteral("ScrollbarVertical"), QStringLiteral("ScrollBarVertical"), QStringLiteral("Default"),
            QStringLiteral("Cancel"),       QStringLiteral("SmallTabs"),      QStringLiteral("Panels"),
            QStringLiteral("TabDefinition"), QStringLiteral("TickStyle"),     QStringLiteral("LiveScroll"),
            QStringLiteral("Indeterminate"), QStringLiteral("InitialValue"), QStringLiteral("Scope"),
            QStringLiteral("RowHeight"),
        };
        if (!platformOnly.contains(key))
            return false;
    }
    return true;
}

bool Control::filterEvent(QObject*, QEvent* event)
{
    // Enter and Leave reach a disabled widget too, which is what the pointer events rely on.
    if (event->type() == QEvent::Enter)
        fire(QStringLiteral("MouseEnter"));
    else if (event->type() == QEvent::Leave)
        fire(QStringLiteral("MouseExit"));
    return false;
}

bool Control::toBool(const QString& value)
{
    const QString v = value.trimmed().toLower();
    if (v == QLatin1String("true") || v == QLatin1String("1"))
        return true;
    if (v == QLatin1String("false") || v == QLatin1String("0"))
        return false;
    throw FormError("not a truth value: " + value.toStdString());
}

int Control::toInt(const QString& value)
{
    QString v = value.trimmed();
    bool ok = false;
    int n = 0;
    if (v.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        n = int(v.mid(2).toUInt(&ok, 16));
    else if (v.startsWith(QLatin1String("&h"), Qt::CaseInsensitive))
        n = int(v.mid(2).toUInt(&ok, 16));
    else
        n = v.toInt(&ok);
    if (!ok)
        throw FormError("not a number: " + value.toStdString());
    return n;
}

} // namespace kit
