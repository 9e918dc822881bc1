#pragma once

namespace shared {
struct AppContext;
}

namespace app {

// Once the window has been built, the transport is handed its packet area, and the notices and
// the question it hands to the tabs above it are wired to the window's pages; all are let go with
// the window.
void wireOwners(shared::AppContext& context);
void releaseOwners(shared::AppContext& context);

} // namespace app
