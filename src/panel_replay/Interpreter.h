#pragma once

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace script::interpreter {

// "Play No Push": the executor hands it every script-language row of a play.
class Interpreter
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static void run(shared::AppContext& context); // PushButton62_Action
};

} // namespace script::interpreter
