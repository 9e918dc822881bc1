#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kit {
class Control;
}
namespace shared {
struct AppContext;
}
namespace ui {
struct WindowPages;
}

namespace script::replay {

class ReplayControl;

// How one replayed row ended. Done lets the play go on; the other two end it with a message.
enum class ReplayOutcome
{
    Done,
    Refused,      // the value is not one the control's own entry would take
    Unrecognised, // the value names no item of the control
};

// What a replayer does for one command name: operate one control, as the user would, or run a
// plain function on the panel. Push replayers (a "_1" group) press the panel's own button and the
// reply moves the play on; No Push replayers ("_0", "_2") set the panel from the row and the
// engine continues the play itself (NoPushReplayers).
struct ReplayAction
{
    enum Kind
    {
        Press,          // push the button
        Choose,         // set the popup to `index`; its Change runs even when it already shows it
        Tick,           // check the box (its Action runs on a real change only)
        Untick,         // clear the box
        ChooseFromVal1, // set the popup to the row's Val1 read as a number (truncated); an index
                        // outside the popup's items is Unrecognised and sets nothing
        Select,         // set the popup to `index`; nothing runs when it already shows it
        RadioOn,        // set the radio button on (its Action runs on a real change only)
        Tab,            // show page `index` of the tab panel
        EnterText,      // the text field takes `entry(Val1)`; nullopt is Refused and writes nothing
        Nothing,        // the name is known and changes nothing
        Body,           // `body(context, action, Val1)`
    };
    // Whole: the command cell equals the name. Prefix: the cell's first characters, as many as the
    // name has, equal it. Both compare case and blanks exactly.
    enum class Match
    {
        Whole,
        Prefix
    };

    using Entry = std::optional<QString> (*)(const QString& val1);
    // The page member the action works on, read from the window's pages when the row is played.
    using ControlOf = std::function<kit::Control*(const ui::WindowPages&)>;
    // `control` is the action's control, worked on as `controlAs`.
    using BodyFn = ReplayOutcome (*)(shared::AppContext& context, const ReplayAction& action,
                                     const ReplayControl& control, const QString& val1);
    // The messages the control's own entry gives for a value it refuses, in order.
    using Refusal = QStringList (*)(const QString& val1);

    QString command;
    Kind kind;
    ControlOf control{};
    int index = 0; // the item or page of Choose, Select and Tab; the member a Body works on
    Match match = Match::Whole;
    Entry entry = nullptr;
    BodyFn body = nullptr;
    Refusal refusal = nullptr; // none: the byte entry's message
    // The kind whose control a Body's `control` is worked on as (Press: a button, Tick: a box,
    // Choose: a popup, EnterText: a field); Nothing for a Body that names none.
    Kind controlAs = Nothing;

    bool matches(const QString& cell) const
    {
        return match == Match::Whole ? cell == command : cell.startsWith(command, Qt::CaseSensitive);
    }
};

// The member `member` of the page `page`: `memberOf(&ui::WindowPages::mcu, &ui::McuPage::scan)`.
template <class Page, class T> ReplayAction::ControlOf memberOf(Page ui::WindowPages::*page, T* Page::*member)
{
    return [page, member](const ui::WindowPages& pages) -> kit::Control* { return pages.*page.*member; };
}

} // namespace script::replay
