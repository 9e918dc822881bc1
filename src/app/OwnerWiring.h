#pragma once

namespace shared {
struct AppContext;
}

namespace app {

// Once the window has been built, the notices and the question the transport hands to the tabs
// above it are wired to the window's pages; they are let go with the window.
void wireOwners(shared::AppContext& context);
void releaseOwners(shared::AppContext& context);

} // namespace app
