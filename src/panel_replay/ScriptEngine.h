#pragma once

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace script::play {

// Recording and play: the recording and play controls, the play settings and switches, the
// executor, the Push replayers and binary-script play.
class ScriptEngine
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);
};

} // namespace script::play
