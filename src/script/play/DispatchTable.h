#pragma once

#include "ui/main_window/ScriptArea.h"

#include <QString>

#include <array>

namespace script::play {

// A command group (a row's "ComGr. No." cell) and the hidden replay button that plays its rows.
struct GroupRoute
{
    const char* group;
    kit::PushButton* ui::ScriptArea::ReplayButtons::*replayButton;
    // Push rows (groups ending "_1") press a panel's action, whose reply moves the play on: the
    // executor pushes them with Module1.EXECUTION_ENABLE 0. No Push rows restore controls and
    // continue at once: pushed with it 1.
    bool push;
};

// The 21 command groups the system writes, in the executor's order of comparison.
class DispatchTable
{
public:
    static constexpr int Count = 21;
    static const std::array<GroupRoute, Count>& routes();
    // The route of a group compared as whole text; nullptr for any other text, the empty one too.
    static const GroupRoute* find(const QString& group);
};

} // namespace script::play
