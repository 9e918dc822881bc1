#pragma once

#include <QString>

class QKeyEvent;

namespace kit {

// The key of a key press as the KeyDown handlers see it: one character, with Return as 13, Tab as 9,
// Backspace 8, Escape 27, Delete 127 and the arrows 28-31. Empty for keys that type nothing
// (modifiers alone).
QString keyText(const QKeyEvent& event);

// Whether a key as keyText gives it changes a field's text or ends an entry in it: every key but
// the arrows, Escape, and the shortcuts that select the whole text (Ctrl+A) or copy it (Ctrl+C).
bool editsText(const QString& key);

// Whether a key is one of the platform's editing shortcuts, which change a field's text without
// typing into it: a paste, a cut, an undo or redo, a delete. Such a key may carry no text
// (Shift+Insert pastes).
bool editsByShortcut(const QKeyEvent& event);

} // namespace kit
