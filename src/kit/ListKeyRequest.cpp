/*
 * Sorts a key press into the request it makes of a list, testing navigation keys first, then fixed
 * keys, the select-all shortcut and typed text.
 */
#include "kit/ListKeyRequest.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace kit {

ListKeyRequest ListKeyRequest::of(const QKeyEvent& event)
{
    static constexpr struct
    {
        Qt::Key key;
        Step step;
    } steps[] = {
        {Qt::Key_Up, Step::Up},         {Qt::Key_Down, Step::Down},         {Qt::Key_Left, Step::Left},
        {Qt::Key_Right, Step::Right},   {Qt::Key_Home, Step::Home},         {Qt::Key_End, Step::End},
        {Qt::Key_PageUp, Step::PageUp}, {Qt::Key_PageDown, Step::PageDown},
    };
    const int key = event.key();
    for (const auto& s : steps)
        if (key == s.key)
            return {Move, s.step};
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // These keys are settled before the text test below because several carry text: Tab gives "\t"
    // and Space " ", which would otherwise count as a search.
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Select:
        return {Select};
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return {};
    default:
        break;
    }
    if (event.matches(QKeySequence::SelectAll))
        return {SelectAll};
    // Shift is left out of the mask, so Shift+A still searches, while Alt+A does not.
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !event.text().isEmpty())
        return {Search};
    return {};
}

} // namespace kit
