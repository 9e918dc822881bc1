#include "kit/TextField.h"

#include "kit/Form.h"
#include "kit/KeyText.h"
#include "kit/SharedStyle.h"
#include "kit/TextFieldStyle.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <bitset>
#include <limits>
#include <utility>

namespace kit {

namespace {

// A line edit lays its text out again whenever it is set, even to the text it shows. A play writes
// many fields at every row with what they already hold; where setting it would change nothing at
// all (the text, no selection, no undo), a refresh leaves the text alone and at most moves the
// cursor: to the start, which the field then shows, or to the end.
void showText(QLineEdit& edit, const QString& text, bool fromStart)
{
    if (edit.text() != text || edit.hasSelectedText() || edit.isModified() || edit.isUndoAvailable() ||
        edit.isRedoAvailable())
        edit.setText(text);
    const int cursor = fromStart ? 0 : int(edit.text().size());
    if (edit.cursorPosition() != cursor)
        edit.setCursorPosition(cursor);
}

// One clock for every field's edit and entry stamps.
quint64 stampClock = 0;

// Of the edit's own context menu, the actions that copy or select leave the text as it is.
bool leavesTextAlone(const QAction& action)
{
    const QString caption = action.text().section(QLatin1Char('\t'), 0, 0);
    return caption == QLineEdit::tr("&Copy") || caption == QLineEdit::tr("Select All");
}

} // namespace

TextField::TextField(Form& form, const QString& name) : Control(form, name, Kind::TextField)
{
    edit_ = new QLineEdit(form.canvas());
    SharedStyle::of<TextFieldStyle>().use(edit_);
    setWidget(edit_);
    // Only the user's edits: a text the program writes is one its state already stands for.
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this] {
        unconfirmed_ = true;
        editStamp_ = ++stampClock;
    });
}

bool TextField::commandMayEdit(const Form& form, QWidget* widget)
{
    Control* control = form.controlOf(widget);
    const auto* field = control && control->kind() == Kind::TextField ? static_cast<TextField*>(control) : nullptr;
    return !field || field->userMayEdit();
}

bool TextField::editRefused(QEvent& event)
{
    if (!readOnly_ && !mayEdit_)
        return false;
    switch (event.type()) {
    case QEvent::KeyPress:
        // A key with a text of its own went to KeyDown; one without may still paste (Shift+Insert).
        if (!keyText(static_cast<QKeyEvent&>(event)).isEmpty() ||
            !editsByShortcut(static_cast<QKeyEvent&>(event)))
            return false;
        break;
    case QEvent::MouseButtonRelease:
        // The middle button pastes the selection, where the system keeps one.
        if (static_cast<QMouseEvent&>(event).button() != Qt::MiddleButton ||
            !QGuiApplication::clipboard()->supportsSelection())
            return false;
        break;
    case QEvent::Drop:
        if (!static_cast<QDropEvent&>(event).mimeData()->hasText())
            return false;
        break;
    default:
        return false;
    }
    return !userMayEdit();
}

bool TextField::inputRefused(const QInputMethodEvent& input)
{
    const bool ends = input.preeditString().isEmpty();
    if (composition_ == Composition::Dropped) {
        if (ends)
            composition_ = Composition::None;
        return true;
    }
    const bool shown = composition_ == Composition::Shown;
    const bool begins = !shown && !ends;
    if (!begins && input.commitString().isEmpty() && input.replacementLength() == 0) {
        if (ends)
            composition_ = Composition::None;
        return false;
    }
    // Dropped while the guard is asked: what the input method sends under its message (the commit
    // it makes as the message takes the focus) is this composition's.
    composition_ = Composition::Dropped;
    if (userMayEdit()) {
        composition_ = ends ? Composition::None : Composition::Shown;
        return false;
    }
    const bool over = ends || composition_ == Composition::None;
    composition_ = Composition::None;
    // What the edit shows of the composition goes with the text it would have put in.
    if (shown) {
        QInputMethodEvent end;
        QCoreApplication::sendEvent(edit_, &end);
    }
    composition_ = over ? Composition::None : Composition::Dropped;
    return true;
}

void TextField::showGuardedMenu(const QContextMenuEvent& event)
{
    QMenu* menu = edit_->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // A menu hears of its chosen action before the edit does, the edit's own connection being made
    // after the menu's: an action the guard refuses is cut from the edit before it runs.
    QList<QMenu*> menus = menu->findChildren<QMenu*>();
    menus << menu;
    for (QMenu* m : menus)
        QObject::connect(m, &QMenu::triggered, edit_, [this](QAction* action) {
            if (!leavesTextAlone(*action) && !userMayEdit())
                QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        });
    menu->popup(event.globalPos());
}

QString TextField::text() const { return shownLate(ValueShown) ? heldText_ : edit_->text(); }

void TextField::setText(const QString& text, ShowFrom from)
{
    if (holdShown(ValueShown)) {
        heldText_ = text.left(maxLength_); // what the field would keep of it
    } else {
        edit_->setText(text);
        startShown_ = showsStart(from);
        if (startShown_)
            edit_->setCursorPosition(0);
    }
    writtenFrom_ = from;
    unconfirmed_ = false;
}

bool TextField::showsStart(ShowFrom from) const
{
    return from == ShowFrom::Start && !(edit_->hasFocus() && !readOnly_);
}

void TextField::userArrives()
{
    if (std::exchange(startShown_, false) && !readOnly_)
        edit_->setCursorPosition(int(edit_->text().size()));
}

void TextField::readOutFocused(const QFocusEvent& event)
{
    const Qt::FocusReason reason = event.reason();
    // The line edit selects all on these unless a selection is there: this one leaves the cursor,
    // and so the view, at the start.
    if (writtenFrom_ == ShowFrom::Start && !edit_->hasSelectedText() &&
        (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason))
        edit_->setSelection(int(edit_->text().size()), -int(edit_->text().size()));
}

void TextField::readOutLeft(const QFocusEvent& event)
{
    // A menu or another window takes the focus for a moment: the selection stays to be copied.
    if (event.reason() == Qt::PopupFocusReason || event.reason() == Qt::ActiveWindowFocusReason)
        return;
    edit_->setCursorPosition(writtenFrom_ == ShowFrom::Start ? 0 : int(edit_->text().size()));
}

void TextField::appendText(const QString& text)
{
    // While the screen lags, the held text grows where it is: a log appended to for every row of a
    // play costs the new text, not a copy of all it holds. A log at the field's limit keeps its
    // text as it is, as setting it cut to the limit would.
    if (shownLate(ValueShown)) {
        heldText_ += QStringView(text).left(qMax<qsizetype>(0, maxLength_ - heldText_.size()));
        writtenFrom_ = ShowFrom::End;
        unconfirmed_ = false;
        return;
    }
    setText(this->text() + text, ShowFrom::End);
}

void TextField::showAtRate()
{
    // A line edit lays out its whole text each time it is set, and a long one (the packet log, up
    // to 32,000 characters) costs tens of milliseconds: at every refresh of a play that would be
    // more than all its rows. The field shows the end of its text, the cursor being there, so at a
    // rate the end alone is handed over; the whole text follows when the hold ends or before the
    // user touches the window.
    // A text the field already shows whole (a log that stays at its limit) is left as it is, and
    // one shown from its start is shown whole.
    if (!shownLate(ValueShown) || writtenFrom_ != ShowFrom::End || heldText_.size() <= TailShownAtRate ||
        heldText_ == edit_->text()) {
        showNow();
        return;
    }
    qsizetype from = heldText_.size() - tailShownAtRate();
    if (heldText_.at(from).isLowSurrogate())
        ++from;
    showText(*edit_, heldText_.mid(from), false);
    endShown_ = true;
    showNowExcept(ValueShown);
}

qsizetype TextField::tailShownAtRate() const
{
    // Laying out and drawing the end costs for every character of it, so it is no longer than fills
    // the field: as many characters as its width holds if each were the narrowest of those at the
    // end of the text, a quarter more for what kerning takes back, and a few over. Any character
    // outside printable ASCII (one of no width, one set right to left) takes the whole allowance.
    const QFontMetrics metrics = edit_->fontMetrics();
    std::bitset<128> seen;
    int narrowest = std::numeric_limits<int>::max();
    for (qsizetype i = heldText_.size() - TailShownAtRate; i < heldText_.size(); ++i) {
        const char16_t c = heldText_.at(i).unicode();
        if (c < 0x20 || c > 0x7e)
            return TailShownAtRate;
        if (seen.test(c))
            continue;
        seen.set(c);
        narrowest = qMin(narrowest, metrics.horizontalAdvance(QChar(c)));
    }
    if (narrowest <= 0)
        return TailShownAtRate;
    const qsizetype fills = edit_->width() / narrowest + 1;
    return qMin(TailShownAtRate, fills + fills / 4 + 8);
}

void TextField::showParts(unsigned parts)
{
    Control::showParts(parts);
    if (!(parts & ValueShown))
        return;
    startShown_ = showsStart(writtenFrom_);
    showText(*edit_, std::exchange(heldText_, QString()), startShown_);
    // A line edit scrolls its text as it paints: a click that comes before that paint would land
    // where the end's scroll puts it in the whole text, near its start.
    if (std::exchange(endShown_, false) && edit_->isVisible())
        edit_->repaint();
}

void TextField::setReadOnly(bool v)
{
    readOnly_ = v;
    edit_->setReadOnly(v);
}

void TextField::setAlignment(int alignment)
{
    alignment_ = alignment;
    const Qt::Alignment h = alignment == 2 ? Qt::AlignHCenter : alignment == 3 ? Qt::AlignRight : Qt::AlignLeft;
    edit_->setAlignment(h | Qt::AlignVCenter);
}

int TextField::selStart() const
{
    // A text set anew puts the cursor where showing it will.
    if (shownLate(ValueShown))
        return showsStart(writtenFrom_) ? 0 : int(heldText_.size());
    return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
}

void TextField::setSelStart(int pos)
{
    showNow();
    startShown_ = false;
    edit_->setCursorPosition(pos);
}

int TextField::selLength() const
{
    if (shownLate(ValueShown))
        return 0;
    return int(edit_->selectedText().size());
}

void TextField::setSelLength(int length)
{
    showNow();
    startShown_ = false;
    edit_->setSelection(edit_->cursorPosition(), length);
}

void TextField::setFocus() { edit_->setFocus(Qt::OtherFocusReason); }

bool TextField::endsEntry(const QString& key)
{
    return key == QString(QChar(13)) || key == QString(QChar(9));
}

bool TextField::keyDown(const QString& key)
{
    // Cleared first, so that the handler's refusal is what leaves it set. Stamped first too: an
    // entry the handler runs in another field ends after this one.
    if (endsEntry(key)) {
        typedBeforeEntry_ = std::exchange(unconfirmed_, false);
        entryStamp_ = ++stampClock;
    }
    return fire(QStringLiteral("KeyDown"), EventArgs::ofKey(key));
}

quint64 TextField::lastStamp()
{
    return stampClock;
}

bool TextField::confirm()
{
    if (unconfirmed_)
        keyDown(QString(QChar(13)));
    return !unconfirmed_;
}

void TextField::retype(const QString& text)
{
    setText(text, ShowFrom::End);
    unconfirmed_ = true;
}

bool TextField::typeKey(const QString& key)
{
    if (keyDown(key))
        return true;
    if (!key.isEmpty() && key.at(0).unicode() >= 32 && key.at(0).unicode() != 127 && !readOnly_) {
        showNow();
        userArrives();
        edit_->insert(key);
    }
    return false;
}

bool TextField::applyProp(const QString& key, const QString& value)
{
    if (key == QLatin1String("ReadOnly"))
        setReadOnly(toBool(value));
    else if (key == QLatin1String("Alignment"))
        setAlignment(toInt(value));
    else if (key == QLatin1String("LimitText")) {
        const int n = toInt(value);
        maxLength_ = n > 0 ? n : 32767;
        edit_->setMaxLength(maxLength_);
    } else if (key == QLatin1String("Password"))
        edit_->setEchoMode(toBool(value) ? QLineEdit::Password : QLineEdit::Normal);
    else if (key == QLatin1String("CueText"))
        edit_->setPlaceholderText(value);
    else if (key == QLatin1String("AcceptTabs"))
        rememberDesignProp(key, value);
    else
        return Control::applyProp(key, value);
    return true;
}

bool TextField::filterEvent(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const QString key = keyText(*static_cast<QKeyEvent*>(event));
        if (!key.isEmpty() && keyDown(key))
            return true;
        if (editRefused(*event))
            return true;
        // After the handler, which may have written the text: the key acts at its end.
        userArrives();
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (editRefused(*event))
            return true;
        break;
    case QEvent::Drop:
        // Ignored, the drop tells its source that nothing was taken.
        if (editRefused(*event)) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::InputMethod:
        if (inputRefused(*static_cast<QInputMethodEvent*>(event)))
            return true;
        break;
    case QEvent::ContextMenu:
        if (mayEdit_ && !readOnly_ && edit_->contextMenuPolicy() == Qt::DefaultContextMenu) {
            showGuardedMenu(*static_cast<QContextMenuEvent*>(event));
            return true;
        }
        break;
    case QEvent::FocusIn:
        if (readOnly_)
            readOutFocused(*static_cast<QFocusEvent*>(event));
        // A click places the cursor itself.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            startShown_ = false;
        else
            userArrives();
        break;
    case QEvent::FocusOut:
        if (readOnly_)
            readOutLeft(*static_cast<QFocusEvent*>(event));
        break;
    case QEvent::MouseButtonPress:
        startShown_ = false;
        break;
    default:
        break;
    }
    return Control::filterEvent(watched, event);
}

} // namespace kit
