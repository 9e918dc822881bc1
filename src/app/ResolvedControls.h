#pragma once

namespace shared {
struct AppContext;
}

namespace app {

// Once the window has been built, every part of the program resolves the controls it uses, and
// each keeps its own with the context; they are let go with the window.
void resolveControls(shared::AppContext& context);
void releaseControls(shared::AppContext& context);

} // namespace app
