#pragma once

#include "kit/Control.h"

#include <functional>
#include <utility>

class QContextMenuEvent;
class QFocusEvent;
class QInputMethodEvent;
class QLineEdit;

namespace kit {

class TextField : public Control
{
public:
    TextField(Form& form, const QString& name);

    // Which part of a text wider than the field the program's text shows. A read-out is read from
    // its start; a log from its latest end, where appendText always leaves it, and a path from its
    // end, where the file name stands. A field the user is in shows the end whatever is asked, as
    // typing leaves it, and a user who comes to a field that shows the start types on at its end.
    // A read-only field goes back to the part asked once the user's focus has left it.
    enum class ShowFrom
    {
        Start,
        End
    };

    QString text() const;
    void setText(const QString& text, ShowFrom from = ShowFrom::Start);
    void appendText(const QString& text);

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool v);
    int alignment() const { return alignment_; } // 0 default (left), 1 left, 2 centre, 3 right
    void setAlignment(int alignment);

    int selStart() const;
    void setSelStart(int pos);
    int selLength() const;
    void setSelLength(int length);
    void setFocus();

    // Delivers one key as if the user typed it: KeyDown first; unless the handler swallows it a
    // printable character goes into the field at the cursor. Returns whether it was swallowed.
    bool typeKey(const QString& key);

    // Return (13) and Tab (9) end an entry: the field's KeyDown handler then judges the text.
    static bool endsEntry(const QString& key);
    // Whether the user has changed the text since an entry last ended in it or the program last
    // wrote it: a text the panel's state may not stand for yet.
    bool unconfirmed() const { return unconfirmed_; }
    // Called by a KeyDown handler that refused the entry: the text stays unconfirmed.
    void refuseEntry() { unconfirmed_ = true; }
    // Called by a KeyDown handler that refuses Return or Tab before it judges the text: the field
    // stays as the key found it, a typed text unconfirmed, one the program wrote confirmed.
    void refuseKey() { unconfirmed_ = typedBeforeEntry_; }
    // Asked before the user changes the text by anything but a key the KeyDown handler sees: a
    // paste (Shift+Insert, the context menu, the middle button, the window's Edit menu), a cut, an
    // undo or redo, a delete from the context menu, a drop, an input method's composition (asked
    // as it begins, since the line edit then removes the selection, and again at its commit).
    // Refused, the field stays as it is, its text and whether it was typed; telling the user why is
    // the guard's. A composition refused as it begins is dropped whole, nothing of it asked again.
    // Changes made by program are not asked. A read-only field refuses them all without asking:
    // it shows only what the program wrote.
    void setEditGuard(std::function<bool()> mayEdit) { mayEdit_ = std::move(mayEdit); }
    // Whether a standard edit command the user gives (the window's Edit menu) may change the
    // widget's text: never a read-only text field's, asked of the guard for another text field's
    // edit, true for any other widget.
    static bool commandMayEdit(const Form& form, QWidget* widget);
    // An unconfirmed text is taken through what Return would run; false when that refused it.
    bool confirm();
    // When the user last changed the text, on one clock for every field: a later change carries a
    // larger stamp. 0 for a field the user has never changed.
    quint64 editStamp() const { return editStamp_; }
    // When an entry (Return, Tab or confirm) last ended in the field, taken or refused, on the same
    // clock: 0 for a field no entry has ended in.
    quint64 entryStamp() const { return entryStamp_; }
    // The clock's latest stamp: a change or an entry's end after now carries a larger one.
    static quint64 lastStamp();
    // The user's typing put back where the program wrote over it before it was confirmed: the
    // typed text, unconfirmed again, as the user left it.
    void retype(const QString& text);

    void setDesignText(const QString& text) override { setText(text); }
    bool applyProp(const QString& key, const QString& value) override;
    bool filterEvent(QObject* watched, QEvent* event) override;

    void showAtRate() override;
    bool laysOutText() const override { return true; }
    // How much of the end of a long text a refresh during the display hold shows at the most: more
    // than any field is wide (the widest is 647 pixels, the narrowest character 3), so that the
    // field looks as it would with the whole text. A text of printable ASCII shows less: what fills
    // this field's width (tailShownAtRate()).
    static constexpr qsizetype TailShownAtRate = 512;

protected:
    void showParts(unsigned parts) override;

private:
    qsizetype tailShownAtRate() const;
    // Whether a text the program writes now shows its start.
    bool showsStart(ShowFrom from) const;
    // The user comes to the field: a start shown for reading gives way to the cursor at the end.
    void userArrives();
    // A read-out keeps showing the part of the program's text it shows for reading: Tab's
    // selection of the whole is made from the end back to the start, and once the user has gone
    // the cursor is put back where the program's text left it.
    void readOutFocused(const QFocusEvent& event);
    void readOutLeft(const QFocusEvent& event);

    QLineEdit* edit_;
    // The text while the screen shows an older one (display hold).
    QString heldText_;
    // The edit shows its text from the start, its cursor put there for it rather than by the user.
    bool startShown_ = false;
    // Whether the edit shows only the end of the held text.
    bool endShown_ = false;
    // The part of the text the program last wrote the field is to show, held text or not.
    ShowFrom writtenFrom_ = ShowFrom::Start;
    bool readOnly_ = false;
    int alignment_ = 0;
    bool unconfirmed_ = false;
    bool typedBeforeEntry_ = false;
    // Where the input method's composition stands: the edit shows it, or it is being dropped.
    enum class Composition
    {
        None,
        Shown,
        Dropped
    };
    Composition composition_ = Composition::None;
    quint64 editStamp_ = 0;
    quint64 entryStamp_ = 0;
    // The edit's own limit, kept here: a held text is cut to it for every row of a play, and the
    // edit itself is not otherwise touched while the screen lags.
    int maxLength_ = 32767;

    std::function<bool()> mayEdit_;

    bool keyDown(const QString& key);
    // The line edit's own read-only state keeps out typing, yet not the edit commands a menu gives
    // it nor an input method's text.
    bool userMayEdit() const { return !readOnly_ && (!mayEdit_ || mayEdit_()); }
    // Whether an event that changes the text by no key KeyDown sees is refused: by the guard, or
    // because the field is read-only.
    bool editRefused(QEvent& event);
    // Whether an input method's event is kept from the edit.
    bool inputRefused(const QInputMethodEvent& input);
    // The edit's own context menu, its actions that change the text asking the guard first.
    void showGuardedMenu(const QContextMenuEvent& event);
};

} // namespace kit
